// Template copies a scene builds only when a field first asks for them.
#include <gtest/gtest.h>

#include "engine/assets/LazyRef.h"
#include "engine/assets/TreeLoader.h"
#include "tests/engine/AssetProbe.h"

namespace assettest {
namespace {

// Checks what a scene holds in place of a deferred template copy, what can be asked without
// building the copy, and what the first get() makes. The scene loader fills Opener's LazyRef
// fields; each test reads built() and unbuiltPath() before calling get(), because get() changes
// their answers. Probe::awakes, reset by the base fixture, shows whether anything woke along the
// way. The last table feeds bad deferred nodes straight to BuildTree and expects them refused at
// load, not at first use.
struct Opener : Component {
    LazyRef<Probe> screen, again;
    LazyRef<Marker> plain;
    LazyRef<Probe> named;
    LazyRef<Opener> wrong;
};

class AssetDeferred : public AssetTest {
  protected:
    void SetUp() override {
        // The base goes first: it registers Marker and Probe, sets the assets root and names the
        // scene that copies go to.
        AssetTest::SetUp();
        // GoogleTest makes a new fixture object for each test, so the flag is static to keep
        // Opener's registration to once per process.
        static bool registered = false;
        if (!registered)
            RegisterComponent<Opener>("Opener")
                .Field("screen", &Opener::screen)
                .Field("again", &Opener::again)
                .Field("plain", &Opener::plain)
                .Field("named", &Opener::named)
                .Field("wrong", &Opener::wrong);
        registered = true;
    }
};

TEST_F(AssetDeferred, TheCopyIsBuiltWhereItsStandInStoodWhenFirstAskedFor) {
    GameObject* hub = Resources::LoadScene("Deferred", scene).at(0);
    Opener* opener = hub->GetComponent<Opener>();
    GameObject* standIn = hub->Find("Screen");
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->activeSelf());
    EXPECT_EQ(standIn->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(Probe::awakes, 0);
    // Asking whether it is there, or for it only if built, builds nothing.
    EXPECT_TRUE(opener->screen);
    // Must run before the get() below: a LazyRef reads true while built() is still null, so the
    // bool alone doesn't mean an object exists.
    EXPECT_EQ(opener->screen.built(), nullptr);
    EXPECT_EQ(opener->screen.unbuiltPath(), "Test/Ground");
    // A field bound to an ordinary object is bound at once.
    ASSERT_NE(opener->plain.built(), nullptr);
    EXPECT_EQ(opener->plain->id, 3);
    EXPECT_EQ(opener->plain.unbuiltPath(), "");

    // This call does the building; all the checks after it rely on it.
    Probe* probe = opener->screen.get();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "island");
    GameObject& copy = probe->gameObject();
    EXPECT_EQ(copy.name, "Screen");
    EXPECT_EQ(copy.transform().parent(), &hub->transform());
    EXPECT_EQ(copy.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(hub->Find("Screen"), &copy);
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(Probe::awakes, 1);  // the root's probe; the one under the inactive "Points" sleeps
    EXPECT_EQ(copy.Find("Points/Center")->GetComponent<Probe>()->point.get(),
              &copy.Find("Points/Center/Tip")->transform());
    // Every field bound to the stand-in finds the one copy.
    EXPECT_EQ(opener->again.built(), probe);
    // A second copy would give another pointer here and raise the awake count below to 2.
    EXPECT_EQ(opener->again.get(), probe);
    EXPECT_EQ(opener->screen.unbuiltPath(), "");
    EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(AssetDeferred, WhatAStandInMayHoldIsToldWithoutBuildingIt) {
    Resources::LoadScene("Deferred", scene);
    for (const char* path : {"Screen/Points/Center", "Hub/Screen/Body", "Center", "Tip"})
        EXPECT_TRUE(DeferredCopy::MayHold(scene, path)) << path;
    // Sharing a first step is not enough: "Hub/Nothing" starts like "Hub/Screen/Body" but is still
    // turned down.
    for (const char* path : {"Hub/Mark", "Mark", "Nothing", "Hub/Nothing"})
        EXPECT_FALSE(DeferredCopy::MayHold(scene, path)) << path;
    EXPECT_EQ(Probe::awakes, 0);
    EXPECT_EQ(scene.FindByName("Center"), nullptr);
}

TEST_F(AssetDeferred, ANamedTemplateIsBuiltOnFirstUseAndMustHoldTheType) {
    Opener* opener = Resources::LoadScene("Deferred", scene).at(0)->GetComponent<Opener>();
    EXPECT_TRUE(opener->named);
    EXPECT_EQ(opener->named.built(), nullptr);
    EXPECT_EQ(opener->named.unbuiltPath(), "Test/Ground");
    Probe* probe = opener->named.get();
    // Unlike a deferred copy, a named field gives the shared template itself, the same pointer
    // Load returns.
    EXPECT_EQ(probe, Resources::Load("Test/Ground")->GetComponent<Probe>());
    EXPECT_EQ(opener->named.built(), probe);
    EXPECT_EQ(opener->named.unbuiltPath(), "");
    EXPECT_EQ(Probe::awakes, 0);  // a template, never awake
    try {
        // The scene loaded without complaint, so a template lacking the asked-for component is
        // reported at get(), under the template's file.
        opener->wrong.get();
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_TRUE(e.file().ends_with("templates/Test/Bullet.json")) << e.what();
        EXPECT_NE(std::string(e.what()).find("has no"), std::string::npos) << e.what();
    }
}

TEST_F(AssetDeferred, ItsAuthoredFieldsAreReadWithoutBuildingIt) {
    std::vector<const Json*> probes = Resources::AuthoredFields("Test/Ground", "Probe");
    ASSERT_EQ(probes.size(), 2u);  // the root's and Points/Center's, in file order
    EXPECT_EQ((*probes[0])["label"], "island");
    // The path comes back as written in the file, not bound to an object.
    EXPECT_EQ((*probes[1])["target"], "../Hop0");
    // A type the template doesn't use gives an empty list, while a missing template throws.
    EXPECT_TRUE(Resources::AuthoredFields("Test/Ground", "Nope").empty());
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_THROW(Resources::AuthoredFields("Test/Missing", "Probe"), AssetError);
}

struct BadDeferred {
    const char* node;
    const char* jsonPath;
    const char* message;
};

class AssetDeferredBad : public AssetDeferred, public ::testing::WithParamInterface<BadDeferred> {};

TEST_P(AssetDeferredBad, IsRefusedAtLoad) {
    const BadDeferred& c = GetParam();
    // The row's node becomes the sole child of "Hub", which is why the expected paths start with
    // /children/0.
    Json node = Json::parse(std::string(R"({ "name": "Hub", "children": [ )") + c.node + " ] }");
    LoadContext ctx("inline.json");
    try {
        // No RunLater() follows, so each refusal has to come from the tree walk itself, even for a
        // template that would be built later.
        BuildTree(node, scene, nullptr, ctx);
        FAIL() << c.node << ": no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.jsonPath(), c.jsonPath) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssetDeferredBad,
    ::testing::Values(BadDeferred{R"({ "name": "S", "deferred": true })", "/children/0",
                                  "is for a copy of a template"},
                      BadDeferred{R"({ "template": "Test/Ground", "deferred": true })",
                                  "/children/0", "needs a \"name\""},
                      BadDeferred{R"({ "name": "S", "template": "Test/Ground", "deferred": true,
                         "components": [] })",
                                  "/children/0/components", "unknown key"},
                      BadDeferred{
                          R"({ "name": "S", "template": "Test/Missing", "deferred": true })",
                          "/children/0/template", "no template \"Test/Missing\""},
                      BadDeferred{R"({ "name": "S", "template": "Test/Ground", "deferred": 1 })",
                                  "/children/0/deferred", "expected"}));

}  // namespace
}  // namespace assettest
