/*
 * Checks that UI components described in JSON become working widgets, and that bad descriptions
 * are refused with a useful message. The first test instantiates a layout from the fixture
 * directory, reads the loaded fields, then clicks its button through simulated pointer frames. The
 * second builds small inline nodes and inspects the AssetError they raise. Both depend on the
 * fixture, which registers the component types and points the asset roots at the test data before
 * a test starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TreeLoader.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// The roots and the target scene are static settings shared by the whole process. SetUp replaces
// them and TearDown puts them back, so that a later test does not load from the fixture
// directories.
class UiComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registration comes first because layouts name their components by type, such as "Image".
        // It runs again for each test, so repeated calls must do no harm.
        RegisterUiComponents();
        Resources::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/ui");
        SpriteLibrary::SetRoot(std::string(SKYSHOT_FIXTURES_DIR) + "/ui/sprites");
        Resources::SetScene(&ui.scene);
    }
    void TearDown() override {
        // The scene is a member of this fixture and is destroyed after TearDown, so Resources has
        // to let go of the pointer now.
        Resources::SetScene(nullptr);
        Resources::SetRoot({});
        SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
    }
    template <class T>
    T* Get(GameObject* root, const char* path) {
        // An empty path means the root itself. A missing object records a failure with its path
        // and gives null.
        GameObject* o = path[0] ? root->Find(path) : root;
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    UiScene ui;
};

TEST_F(UiComponentsTest, ALayoutLoadsIntoWorkingWidgets) {
    GameObject* popup = Resources::Instantiate("Ui/Popup");
    ASSERT_NE(popup, nullptr);
    Canvas* canvas = Get<Canvas>(popup, "");
    EXPECT_EQ(canvas->sortOrder, 4);
    EXPECT_EQ(canvas->scaler.mode, ScaleMode::MatchWidthOrHeight);
    EXPECT_EQ(canvas->scaler.match, 1);

    Text* title = Get<Text>(popup, "Title");
    EXPECT_EQ(title->text, "章节 1");
    EXPECT_EQ(title->fontSize, 90);
    EXPECT_EQ(title->alignment, TextAnchor::UpperCenter);
    EXPECT_TRUE(title->wrap);
    EXPECT_FALSE(title->raycastTarget);
    EXPECT_EQ(Get<Text>(popup, "TitleShadow")->color, Color::Hex("#00000080"));

    Image* progress = Get<Image>(popup, "Progress");
    EXPECT_EQ(progress->type, Image::Type::Filled);
    EXPECT_EQ(progress->fill.method, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(progress->fillAmount(), 0.0625f);
    EXPECT_EQ(progress->color, Color::Hex("#FFC83D"));  // the palette's gold

    Image* face = Get<Image>(popup, "ButtonStart/Face");
    Button* start = Get<Button>(popup, "ButtonStart");
    // The layout names the target graphic as text. After loading it must point at the Face child,
    // which is a different object from the button.
    EXPECT_EQ(start->targetGraphic.get(), face);
    EXPECT_EQ(popup->Find("ButtonStart")->rectTransform()->sizeDelta, Vec2(300, 100));  // native

    // The loaded screen works: the button clicks at its place, the pages start on page 1.
    int clicks = 0;
    start->AddListener([&] { ++clicks; });
    ui.Frame();
    std::string why;
    GameObject* found = EventSystem::FindButton(ui.scene, "ButtonStart", why);
    ASSERT_NE(found, nullptr) << why;
    Vec2 c = EventSystem::ScreenCenterOf(*found);
    // Screen y runs downwards. The button's bottom edge is 120 above the screen's bottom and half
    // its height of 100 is 50, so the centre is at 1920 - 120 - 50 = 1750.
    EXPECT_NEAR(c.y, 1920 - 120 - 50, 1e-3f);  // bottom-anchored, pivot at its bottom edge
    // Press and release go into separate frames so that the held state can be seen in between. The
    // tint appears on Face, the target graphic.
    ui.Frame({Down(c)});
    EXPECT_EQ(face->tint, Color::Hex("#DDDDDD"));
    ui.Frame({Up(c)});
    EXPECT_EQ(clicks, 1);
    PageScroller* pages = Get<PageScroller>(popup, "Pages");
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_FLOAT_EQ(popup->Find("Pages/Page1")->rectTransform()->anchoredPosition.x, 0);
}

TEST_F(UiComponentsTest, BadComponentDataNamesTheFileAndPath) {
    struct Case {
        const char* node;
        // A fragment looked for anywhere in the message. Most begin with the place in the JSON, so
        // "/components/0/colour" is the key colour of the first component.
        const char* error;
    } cases[] = {
        {R"({"name": "A", "rect": {}, "components": [{"type": "Image", "colour": "#FFFFFF"}]})",
         "/components/0/colour: unknown key \"colour\""},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Image", "color": "teal-ish"}]})",
         "/components/0/color: no palette colour \"teal-ish\""},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Image", "sprite": "ui/nothing"}]})",
         "/components/0/sprite: "},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Image", "fill": {"method": "Diagonal"}}]})",
         "/components/0/fill/method: "},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Image", "nativeSize": true}]})",
         "nativeSize needs a sprite"},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Text", "alignment": "Centre"}]})",
         "/components/0/alignment: "},
        {R"({"name": "A", "components": [{"type": "Canvas"}]})",
         "a Canvas needs a \"rect\" on its object"},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Button", "targetGraphic": "Nope"}]})",
         "reference \"Nope\""},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Text", "textKey": "Map.Gone"}]})",
         "/components/0: no text for the key \"Map.Gone\""},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Text", "text": "x", "textKey": "Map.Soon"}]})",
         "either \"text\" or \"textKey\""},
        {R"({"name": "A", "rect": {}, "components": [{"type": "Text", "textArgs": ["1"]}]})",
         "placeholders of a \"textKey\""},
    };
    for (const Case& c : cases) {
        // A new context for each case keeps the deferred steps of one node away from the next. Its
        // name is what e.file() must report.
        LoadContext ctx("inline.json");
        try {
            BuiltTree t = BuildTree(Json::parse(c.node), ui.scene, nullptr, ctx);
            // A reference such as "Nope" can be looked up only once the tree stands, so the root
            // is registered before the deferred steps run. An expected error may come from
            // BuildTree or from these steps, and the catch covers both.
            ctx.AddTop(*t.root);
            ctx.RunLater();
            // Reached only when nothing was thrown, which means that the bad node was accepted.
            // Exceptions of another type are not caught here and fail the test through gtest.
            ADD_FAILURE() << "loaded: " << c.node;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << e.what() << "\n  wanted: " << c.error;
            EXPECT_EQ(e.file(), "inline.json");
        }
    }
}

}  // namespace
