// Building object trees from JSON: transforms, fields, references and the errors of bad input.
#include <gtest/gtest.h>

#include "engine/assets/TreeLoader.h"
#include "tests/engine/AssetProbe.h"

namespace assettest {
namespace {

// Checks the tree loader against one rich fixture, Test/Ground, and against small trees written
// inline. SetUp makes an awake copy of the template in the test's scene, and the tests read its
// transforms, fields and references through ground and At(). Expected values mirror the fixture
// file, so the two must change together. Inline trees go through BuildTree with a LoadContext, and
// RunLater() has to follow before their references are read. A table of broken templates then
// checks that an error names its file and JSON path and leaves no objects behind.
class AssetLoader : public AssetTest {
  protected:
    GameObject* ground = nullptr;
    void SetUp() override {
        AssetTest::SetUp();
        // Instantiate rather than Load: a template never wakes, and the Awake test needs a copy
        // that did.
        ground = Resources::Instantiate("Test/Ground");
    }
    // Paths start below ground and leave out its own name, as in "Points/Hop1". A missing object
    // is reported with its path.
    GameObject& At(std::string_view path) {
        GameObject* o = ground->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
};

TEST_F(AssetLoader, BuildsObjectsAndTheirTransforms) {
    EXPECT_EQ(ground->name, "Ground");
    EXPECT_EQ(ground->tag, "Ground");
    EXPECT_EQ(ground->layer, 8);
    Transform& t = ground->transform();
    EXPECT_EQ(t.localPosition(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(t.localRotation(), 15);
    EXPECT_EQ(t.localScale(), Vec3(2, 2, 1));  // a number scales x and y

    EXPECT_EQ(At("Body").transform().localPosition(), Vec3(0, -0.3f, 1));
    EXPECT_EQ(At("Body").transform().localScale(), Vec3(4.2f, 1, 1));
    EXPECT_EQ(At("Points/Hop1").transform().localScale(), Vec3(-1, 1, 2));
    EXPECT_FLOAT_EQ(At("Points/Hop0").transform().localRotation(), -90);
    EXPECT_EQ(At("Body").transform().GetSiblingIndex(), 0);
    // Sibling indices follow the order of the children in the file, so moving a child there
    // changes these numbers.
    EXPECT_EQ(At("Button").transform().GetSiblingIndex(), 3);

    EXPECT_FALSE(At("Points").activeSelf());
    // "Points" is switched off itself; "Center" keeps its own flag on and is inactive just because
    // of its parent.
    EXPECT_FALSE(At("Points/Center").activeInHierarchy());
    EXPECT_TRUE(At("Points/Center").activeSelf());
    EXPECT_FALSE(At("Points/Hop1").GetComponent<Marker>()->enabled());
    // The root is built with a plain transform, so asking for a rect gives null instead of a
    // converted one.
    EXPECT_EQ(ground->rectTransform(), nullptr);
}

TEST_F(AssetLoader, BuildsRectTransforms) {
    RectTransform* panel = At("Panel").rectTransform();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->anchorMin, Vec2(0, 0));
    EXPECT_EQ(panel->anchorMax, Vec2(1, 1));
    EXPECT_EQ(panel->pivot, Vec2(0, 1));
    // Offsets are applied after the pivot, whatever the key order.
    EXPECT_EQ(panel->offsetMin(), Vec2(10, 20));
    // Anchors, pivot and offsets are checked together because the offsets are worked out from the
    // others: setting the pivot last would shift them.
    EXPECT_EQ(panel->offsetMax(), Vec2(-30, -40));
    EXPECT_FLOAT_EQ(panel->localRotation(), 5);
    EXPECT_EQ(panel->localScale(), Vec3(1.5f, 1.5f, 1));

    RectTransform* button = At("Button").rectTransform();
    ASSERT_NE(button, nullptr);
    // The button is placed by position and size where the panel uses offsets, so both ways of
    // writing a rect are covered.
    EXPECT_EQ(button->anchoredPosition, Vec2(12, -8));
    EXPECT_EQ(button->sizeDelta, Vec2(300, 120));
    EXPECT_EQ(button->anchorMin, Vec2(0.5f, 0.5f));  // untouched defaults
}

// Probe's starting values differ from most of the expected ones, so a field that was skipped shows
// up. The enum checks cover three routes: the names set for Kind, a plain integer, and kModeNames,
// where "hop" is the name for Jump.
TEST_F(AssetLoader, ReadsFieldsOfEveryKind) {
    Probe* p = ground->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 7);  // absent: keeps its constructed value
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "island");
    EXPECT_EQ(p->kind, Kind::Jump);        // by member name
    EXPECT_EQ(p->kindNumber, Kind::Move);  // by integer
    EXPECT_EQ(p->mode, Kind::Jump);        // by the field's own name table
    EXPECT_EQ(p->size, Vec2(3, 4));
    EXPECT_EQ(p->offset, Vec3(1, 2, 3));
    // Packed as red, green, blue, alpha from the top byte down: FF 00 00 80 is full red at alpha
    // 128 of 255.
    EXPECT_EQ(p->tint.ToRGBA8(), 0xFF000080u);
    // Compared as floats because 0.5 has no exact 8-bit value: it would be 127.5 of 255.
    EXPECT_EQ(p->shade, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(p->weights, (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(p->kinds, (std::vector<Kind>{Kind::Move, Kind::None}));
    ASSERT_EQ(p->palette.size(), 2u);
    EXPECT_EQ(p->palette[0].ToRGBA8(), 0x00FF00FFu);
    EXPECT_EQ(p->palette[1], (Color{0, 0, 1, 0.5f}));
    // An unset reference stays empty and is no error; a path that leads nowhere is one.
    EXPECT_FALSE(p->target);
    ASSERT_EQ(p->legs.size(), 2u);
    EXPECT_EQ(p->legs[0].to, Vec2(1, 2));
    EXPECT_FLOAT_EQ(p->legs[0].time, 1);  // absent inside a struct too
    // A path inside a struct starts from the object that holds the component, just like a path in
    // one of its direct fields.
    EXPECT_EQ(p->legs[0].at.get(), &At("Points/Hop0").transform());
    EXPECT_FLOAT_EQ(p->legs[1].time, 3);
    EXPECT_FALSE(p->legs[1].at);
}

TEST_F(AssetLoader, BindsReferencesInsideTheTree) {
    Probe* p = ground->GetComponent<Probe>();
    EXPECT_EQ(p->point.get(), &At("Points/Center").transform());    // below the root
    EXPECT_EQ(p->self.get(), ground);                               // "."
    EXPECT_EQ(p->marker.get(), At("Body").GetComponent<Marker>());  // a component
    ASSERT_EQ(p->hops.size(), 2u);
    EXPECT_EQ(p->hops[0].get(), &At("Points/Hop0").transform());
    EXPECT_EQ(p->hops[1].get(), &At("Points/Hop1").transform());
    ASSERT_EQ(p->markers.size(), 2u);
    // Marker ids differ in the fixture, so the id shows which marker was bound.
    EXPECT_EQ(p->markers[1]->id, 2);

    // Paths start at the object holding the component, here "Points/Center": "../Hop0" climbs to
    // "Points" and then goes down to "Hop0".
    Probe* inner = At("Points/Center").GetComponent<Probe>();
    EXPECT_EQ(inner->target.get(), &At("Points/Hop0"));                   // "../Hop0"
    EXPECT_EQ(inner->point.get(), &At("Points/Center/Tip").transform());  // "./Tip"
    EXPECT_EQ(inner->self.get(), &At("Points"));                          // ".."
}

// A long list of siblings is looked up by an index while the references bind: the first of a
// name still wins, a name that is not there still fails, and the paths go on below.
TEST_F(AssetLoader, ReferencesIntoALongListOfChildren) {
    // Builds Sky/Path with 40 children and puts the given paths into the hops of a Probe on Sky,
    // so paths start with "Path/".
    auto build = [&](const std::vector<std::string>& hops) {
        Json points = Json::array();
        for (int i = 0; i < 40; ++i) {
            // Child 30 is named "P5" but keeps id 30, so the id tells it from the real P5. In
            // these brace lists, a list of key and value pairs becomes an object and one more pair
            // of braces makes an array around it.
            Json point = {{"name", "P" + std::to_string(i == 30 ? 5 : i)},
                          {"components", {{{"type", "Marker"}, {"fields", {{"id", i}}}}}}};
            if (i == 7) point["children"] = {{{"name", "Tip"}}};
            points.push_back(point);
        }
        Json node = {{"name", "Sky"},
                     {"components", {{{"type", "Probe"}, {"fields", {{"hops", hops}}}}}},
                     {"children", {{{"name", "Path"}, {"children", points}}}}};
        LoadContext ctx("inline.json");
        BuiltTree tree = BuildTree(node, scene, nullptr, ctx);
        // Runs the work put off during the build. References can point to objects built later in
        // the walk, so hops must not be read before this.
        ctx.RunLater();
        return tree.root;
    };
    // In order: a name used twice, the last child, a path with an empty step that is skipped, and
    // a path going on below an indexed child.
    GameObject* sky = build({"Path/P5", "Path/P39", "Path//P0", "Path/P7/Tip"});
    const auto& hops = sky->GetComponent<Probe>()->hops;
    ASSERT_EQ(hops.size(), 4u);
    EXPECT_EQ(hops[0]->gameObject().GetComponent<Marker>()->id, 5);  // not the later "P5"
    EXPECT_EQ(hops[1]->gameObject().GetComponent<Marker>()->id, 39);
    EXPECT_EQ(hops[2]->gameObject().GetComponent<Marker>()->id, 0);
    EXPECT_EQ(hops[3].get(), &sky->Find("Path/P7/Tip")->transform());
    try {
        // P39 is the last child, so P40 is missing. The good first entry shows that the error path
        // counts list positions: it ends in hops/1.
        build({"Path/P1", "Path/P40"});
        ADD_FAILURE() << "a reference to a missing sibling was bound";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.jsonPath(), "/components/0/fields/hops/1");
        EXPECT_NE(std::string(e.what()).find("\"Path/P40\""), std::string::npos) << e.what();
    }
}

TEST_F(AssetLoader, TemplateReferencesGiveTheLoadedTemplate) {
    Probe* p = ground->GetComponent<Probe>();
    GameObject* bullet = Resources::Load("Test/Bullet");
    EXPECT_EQ(p->bullet.get(), bullet);
    // A field typed as a component takes it from the template's root, with no copy made.
    EXPECT_EQ(p->bulletProbe.get(), bullet->GetComponent<Probe>());
    EXPECT_TRUE(Resources::IsTemplate(*p->bullet));
    EXPECT_EQ(Resources::PathOf(*p->bullet), "Test/Bullet");
}

TEST_F(AssetLoader, AwakeSeesBoundReferencesAndInactiveChildrenStayAsleep) {
    Probe* p = ground->GetComponent<Probe>();
    EXPECT_TRUE(p->awoke);
    EXPECT_TRUE(p->sawPoint);
    EXPECT_TRUE(p->sawHops);
    EXPECT_FALSE(At("Points/Center").GetComponent<Probe>()->awoke);  // under "Points", inactive
    // One means the root's Probe alone: neither the sleeping "Center" nor the Probe on the bullet
    // template has run Awake.
    EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(AssetLoader, LayerNamesGoThroughTheResolver) {
    // No value means the name is unknown, and the loader has to turn that into an error at the
    // layer key.
    SetLayerResolver([](std::string_view name) -> std::optional<int> {
        if (name == "Ground") return 9;
        return std::nullopt;
    });
    Json node = Json::parse(R"({ "name": "A", "layer": "Ground",
                                 "children": [ { "name": "B", "layer": "Water" } ] })");
    LoadContext ctx("inline.json");
    try {
        BuildTree(node, scene, nullptr, ctx);
        ADD_FAILURE() << "an unknown layer name was accepted";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.jsonPath(), "/children/0/layer");
    }
    // "A" got its layer before its child failed, and the context still gives access to that root
    // after the throw. 9 can only have come from the resolver.
    EXPECT_EQ(ctx.root().layer, 9);
    // The resolver is set for the whole process, so it is taken out again before other tests load
    // layers by name.
    SetLayerResolver(nullptr);
}

// One broken fixture and the error it must give. The message is matched as a part of the full
// text, the JSON path exactly.
struct BadCase {
    const char* what;
    const char* file;  // template path under Bad/
    const char* jsonPath;
    const char* message;
};

// Derives from AssetTest and not AssetLoader, whose SetUp would put a ground copy in the scene and
// spoil the zero counts below.
class AssetBadInput : public AssetTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AssetBadInput, NamesTheFileAndThePathAndLeavesNothingBehind) {
    const BadCase& c = GetParam();
    std::string path = std::string("Bad/") + c.file;
    try {
        Resources::Instantiate(path);
        FAIL() << c.what << ": no error";
    } catch (const AssetError& e) {
        // Only the end of the file name is compared, since the assets root depends on where the
        // fixtures live.
        EXPECT_TRUE(e.file().ends_with("templates/" + path + ".json")) << e.what();
        EXPECT_EQ(e.jsonPath(), c.jsonPath) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // Neither half-built objects nor woken components may remain after the throw.
    EXPECT_EQ(scene.objectCount(), 0u) << c.what;
    EXPECT_EQ(Probe::awakes, 0) << c.what;
    // No half-built template was kept: asking again fails again.
    EXPECT_THROW(Resources::Load(path), AssetError) << c.what;
}

// Malformed text has an empty path because there is no tree to point into. The "later" row shows
// that a missing template is refused at load although a TemplateRef builds on first use. In the
// last row "size" is the key that the "Strict" reader fetches with at(); the library's exception
// must arrive as an AssetError at the component. The file name also serves as the test name, so it
// must be unique and fit for an identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetBadInput,
    ::testing::Values(BadCase{"malformed JSON text", "Malformed", "", "malformed JSON"},
                      BadCase{"unknown component type", "UnknownType",
                              "/children/1/components/0/type", "unknown component type \"Nope\""},
                      BadCase{"a string where a number belongs", "StringForNumber",
                              "/components/0/fields/speed", "expected a number"},
                      BadCase{"an array where an object belongs", "ArrayForObject",
                              "/children/0/rect", "expected an object"},
                      BadCase{"a misspelt field", "UnknownField", "/components/0/fields/sped",
                              "not a field of Probe"},
                      BadCase{"a field written outside \"fields\"", "FieldOutsideFields",
                              "/components/0/speed", "unknown key"},
                      BadCase{"a misspelt node key", "UnknownKey", "/children/0/postion",
                              "unknown key"},
                      BadCase{"a reference to nothing", "MissingRef", "/components/0/fields/point",
                              "\"Points/Centre\""},
                      BadCase{"a reference to an object without the component", "NotAComponent",
                              "/components/0/fields/markers/0", "has no assettest::Marker"},
                      BadCase{"a reference climbing out of the file", "ClimbsOut",
                              "/components/0/fields/target", "above the top"},
                      BadCase{"a reference to a missing template", "MissingTemplateRef",
                              "/components/0/fields/bullet/template", "no template \"Test/Nope\""},
                      BadCase{"a missing template built on first use", "MissingLaterTemplate",
                              "/components/0/fields/later/1/template", "no template \"Test/Nope\""},
                      BadCase{"a template reference leaving the assets", "EscapingTemplateRef",
                              "/components/0/fields/bullet/template", "leaves the assets folder"},
                      BadCase{"an unknown enumeration name", "BadEnumName",
                              "/components/0/fields/kinds/1", "not one of: None, Jump, Move"},
                      BadCase{"a template containing a copy of itself", "ContainsItself",
                              "/children/1/template", "contains a copy of itself"},
                      BadCase{"a reader letting a JSON library error through", "ReaderThrows",
                              "/components/0", "size"}),
    [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace assettest
