// Templates, copies and scenes by resource path.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/engine/AssetProbe.h"

namespace assettest {
namespace {

namespace fs = std::filesystem;

using AssetResources = AssetTest;

// Checks the Resources calls that turn paths into templates, copies and scenes. Load keeps one
// sleeping template per path, Instantiate copies it into the scene named by SetScene, and
// LoadScene builds the roots of a scene file and then wakes them. The tests tell these apart by
// pointer identity, by Probe::awakes and by the scene's object count. Tests that write files work
// in a temporary folder and move the root there with SetRoot.
TEST_F(AssetResources, TemplateIsBuiltOnceAndNeverWakes) {
    GameObject* t = Resources::Load("Test/Ground");
    EXPECT_EQ(Resources::Load("Test/Ground"), t);
    EXPECT_TRUE(Resources::IsTemplate(*t));
    EXPECT_TRUE(Resources::IsTemplate(*t->Find("Points/Center")));
    EXPECT_EQ(Resources::PathOf(*t), "Test/Ground");
    EXPECT_EQ(Resources::PathOf(*t->Find("Body")), "");

    // Readable...
    Probe* p = t->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "island");
    EXPECT_EQ(p->point.get(), &t->Find("Points/Center")->transform());
    EXPECT_EQ(t->transform().localScale(), Vec3(2, 2, 1));
    // ...but asleep, keeping its authored flag, and out of the game scene's sight.
    EXPECT_EQ(Probe::awakes, 0);
    EXPECT_FALSE(t->activeInHierarchy());
    EXPECT_TRUE(t->activeSelf());
    EXPECT_FALSE(p->isActiveAndEnabled());
    EXPECT_EQ(scene.FindByName("Ground"), nullptr);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(AssetResources, CopiesAreIndependentAndReferToThemselves) {
    GameObject* t = Resources::Load("Test/Ground");
    GameObject* a = Resources::Instantiate(t);
    GameObject* b = Resources::Instantiate(t);
    ASSERT_NE(a, b);
    // References to objects inside the template must be moved to the copy's own objects; those to
    // another template must stay as they are.
    for (GameObject* copy : {a, b}) {
        Probe* p = copy->GetComponent<Probe>();
        EXPECT_TRUE(p->awoke);
        EXPECT_TRUE(p->point->IsChildOf(&copy->transform()));
        EXPECT_EQ(p->self.get(), copy);
        for (auto& hop : p->hops)
            EXPECT_TRUE(hop->IsChildOf(&copy->transform()));
        EXPECT_TRUE(p->marker->transform().IsChildOf(&copy->transform()));
        EXPECT_EQ(p->bullet.get(), Resources::Load("Test/Bullet"));  // shared: a template
        EXPECT_FALSE(Resources::IsTemplate(*copy));
    }
    EXPECT_EQ(Probe::awakes, 2);  // one awake Probe per copy; templates none

    // Changes one copy and then reads both the other copy and the template, since a value shared
    // with the template would leak into later copies.
    a->GetComponent<Probe>()->label = "changed";
    a->transform().SetLocalPosition({9, 9, 0});
    EXPECT_EQ(b->GetComponent<Probe>()->label, "island");
    EXPECT_EQ(b->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(t->GetComponent<Probe>()->label, "island");

    scene.DestroyImmediate(a);
    // With the first copy gone, these would be lost if they had been bound into it instead of into
    // b.
    EXPECT_TRUE(b->GetComponent<Probe>()->point);
    EXPECT_TRUE(b->GetComponent<Probe>()->marker);
}

TEST_F(AssetResources, InstantiatePlacesTheCopy) {
    GameObject* parent = scene.CreateObject("Parent");
    // The parent is moved so that local and world positions differ; at the origin the checks below
    // couldn't tell them apart.
    parent->transform().SetLocalPosition({10, 0, 0});

    GameObject* kept = Resources::Instantiate("Test/Ground", &parent->transform());
    EXPECT_EQ(kept->transform().parent(), &parent->transform());
    EXPECT_EQ(kept->transform().localPosition(), Vec3(1, 2, 0));  // authored local pose

    // Position and angle given here are in world space: under a parent at x 10, world x -3 means a
    // local x of -13. The call without them keeps the authored local pose, which puts that copy at
    // world x 11.
    GameObject* placed =
        Resources::Instantiate("Test/Ground", Vec3{-3, 4, 0}, 90, &parent->transform());
    EXPECT_EQ(placed->transform().position(), Vec3(-3, 4, 0));
    EXPECT_FLOAT_EQ(placed->transform().rotation(), 90);

    // With no parent given, the copy becomes a root of the scene.
    GameObject* root = Resources::Instantiate("Test/Ground", Vec3{5, 6, 0}, 0);
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(root->transform().position(), Vec3(5, 6, 0));
}

TEST_F(AssetResources, AnInactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    GameObject* copy = Resources::Instantiate("Test/Inactive");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(Probe::awakes, 0);
    // Awake runs inside SetActive, so the count can be read on the next line without stepping the
    // scene.
    copy->SetActive(true);
    EXPECT_EQ(Probe::awakes, 1);
}

TEST_F(AssetResources, ATemplateMayReferToItself) {
    GameObject* t = Resources::Load("Test/Self");
    EXPECT_EQ(t->name, "Self");  // the file name when the root has none
    // A template naming its own path gets the one being loaded; it neither loads again nor counts
    // as containing a copy of itself.
    EXPECT_EQ(t->GetComponent<Probe>()->bullet.get(), t);
    GameObject* copy = Resources::Instantiate(t);
    // Both fields lead to the root inside the template, yet they part in the copy: bullet was
    // given as a template and stays on it, self was given as a path and moves to the copy.
    EXPECT_EQ(copy->GetComponent<Probe>()->bullet.get(), t);
    EXPECT_EQ(copy->GetComponent<Probe>()->self.get(), copy);
}

TEST_F(AssetResources, EachFileIsParsedOnce) {
    fs::path root = fs::path(::testing::TempDir()) / "skyshot-assets-parse-once";
    // Clears what an interrupted earlier run may have left, because copy_file fails when its
    // target exists.
    fs::remove_all(root);
    fs::create_directories(root / "templates" / "Test");
    // Bullet has to come along because Ground refers to it.
    for (const char* name : {"Ground", "Bullet"})
        fs::copy_file(
            std::string(SKYSHOT_FIXTURES_DIR) + "/assets/templates/Test/" + name + ".json",
            root / "templates" / "Test" / (std::string(name) + ".json"));
    Resources::SetRoot(root);
    GameObject* t = Resources::Load("Test/Ground");
    // The file is spoiled after the first load, so a second parse would throw. The copy below must
    // therefore come from what is already in memory.
    std::ofstream(root / "templates" / "Test" / "Ground.json") << "not json any more";
    GameObject* copy = Resources::Instantiate(t);
    EXPECT_EQ(copy->GetComponent<Probe>()->label, "island");
    fs::remove_all(root);
}

TEST_F(AssetResources, LoadAllTakesAFolderInPathOrder) {
    std::vector<GameObject*> all = Resources::LoadAll("Test");
    std::vector<std::string> paths;
    for (GameObject* t : all)
        paths.push_back(Resources::PathOf(*t));
    // A template added to the fixtures' Test folder has to be added here too, in its sorted place.
    EXPECT_EQ(paths, (std::vector<std::string>{"Test/Bullet", "Test/Ground", "Test/Inactive",
                                               "Test/Self"}));
    // A path to a single template works like a folder of one, and a path matching nothing gives an
    // empty list where Load would throw.
    EXPECT_EQ(Resources::LoadAll("Test/Bullet").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll("Nothing/Here").empty());
}

TEST_F(AssetResources, SceneRootsWakeOnceEveryRootIsBuilt) {
    std::vector<GameObject*> roots = Resources::LoadScene("Main", scene);
    ASSERT_EQ(roots.size(), 3u);
    // The returned list is in the same order as the scene's own roots, so the indices used below
    // can be relied on.
    EXPECT_EQ(scene.roots(), roots);
    Probe* manager = roots[0]->GetComponent<Probe>();
    // A reference to a later root, bound before the first root woke.
    EXPECT_EQ(manager->target.get(), scene.Find("Canvas/ButtonHome"));
    EXPECT_TRUE(manager->sawTarget);
    // An inactive root can be referred to like any other: this one is asleep, as checked below.
    EXPECT_EQ(manager->point.get(), &roots[2]->transform());
    EXPECT_EQ(manager->bullet.get(), Resources::Load("Test/Bullet"));
    EXPECT_NE(scene.Find("Canvas")->rectTransform(), nullptr);
    EXPECT_FALSE(roots[2]->activeSelf());
    EXPECT_EQ(Probe::awakes, 1);

    // With a single root, paths still start with its name: a scene is a list, whatever its size.
    GameObject* only = Resources::LoadScene("Single", scene).at(0);
    EXPECT_EQ(only->GetComponent<Probe>()->target.get(), only->Find("Child"));
    EXPECT_EQ(only->GetComponent<Probe>()->self.get(), only);
}

TEST_F(AssetResources, ANodeMayStartFromATemplateCopy) {
    std::vector<GameObject*> roots = Resources::LoadScene("Nested", scene);
    ASSERT_EQ(roots.size(), 2u);
    GameObject* first = scene.Find("Screen/First");
    GameObject* second = scene.Find("Screen/Bullet");  // the template's own name
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform().localPosition(), Vec3(1, 0, 0));
    // Each copy keeps its own references; the outer file can point into the copies.
    EXPECT_EQ(first->GetComponent<Probe>()->self.get(), first);
    EXPECT_EQ(second->GetComponent<Probe>()->self.get(), second);
    Probe* outer = roots[0]->GetComponent<Probe>();
    // The outer file's paths can reach a copied node by the name it has in the scene.
    EXPECT_EQ(outer->target.get(), first);
    EXPECT_EQ(outer->marker->id, 5);
    EXPECT_NE(second->Find("Extra"), nullptr);
    // The copy of an inactive template stays inactive; the others woke with the scene.
    EXPECT_EQ(roots[1]->name, "Top");
    EXPECT_FALSE(roots[1]->activeSelf());
    // The three are the Probes on "Screen", "First" and "Bullet"; the one under "Top" sleeps.
    EXPECT_EQ(Probe::awakes, 3);
    EXPECT_TRUE(outer->sawTarget);
}

TEST_F(AssetResources, ATemplateRefIsBuiltOnFirstUse) {
    Probe* holder = Resources::LoadScene("Later", scene).at(0)->GetComponent<Probe>();
    ASSERT_EQ(holder->later.size(), 2u);
    // The path can be read before anything is built.
    EXPECT_EQ(holder->later[0].path(), "Test/Ground");
    // An entry may hold nothing, and get() then gives null rather than throwing.
    EXPECT_EQ(holder->later[1].get(), nullptr);
    GameObject* ground = holder->later[0].get();
    ASSERT_NE(ground, nullptr);
    // The first use goes through the same store as Load, so both give one object and no second
    // template is made.
    EXPECT_EQ(ground, Resources::Load("Test/Ground"));
    EXPECT_EQ(holder->later[0].get(), ground);
    EXPECT_TRUE(Resources::IsTemplate(*ground));
    // An object given directly is simply held.
    TemplateRef given(ground);
    EXPECT_EQ(given.get(), ground);
}

TEST_F(AssetResources, ASceneCopyingATemplateThatContainsItselfFails) {
    try {
        Resources::LoadScene("CopiesItself", scene);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        // The error names the template where the loop is, not the scene that asked for it, and the
        // JSON path is relative to that template.
        EXPECT_TRUE(e.file().ends_with("templates/Bad/ContainsItself.json")) << e.what();
        EXPECT_EQ(e.jsonPath(), "/children/1/template");
        EXPECT_NE(std::string(e.what()).find("contains a copy of itself"), std::string::npos);
    }
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(AssetResources, ABrokenSceneLeavesTheSceneAsItWas) {
    // An object from before the load shows that the clean-up takes away just what the failed load
    // added.
    scene.CreateObject("Existing");
    try {
        Resources::LoadScene("Broken", scene);
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_TRUE(e.file().ends_with("scenes/Broken.json"));
        // The leading 1 is the second root, so a first root already existed when the load failed
        // and had to be removed again.
        EXPECT_EQ(e.jsonPath(), "/1/components/0/fields/target");
    }
    EXPECT_EQ(scene.objectCount(), 1u);
    // Waking waits until all roots are built and bound, so a failing scene never runs an Awake.
    EXPECT_EQ(Probe::awakes, 0);
}

// Handing a scene's files to the workers early builds nothing and swallows no error: a missing,
// malformed or misnamed scene is still reported by its load, and a good one loads as before.
TEST_F(AssetResources, APrefetchedSceneLoadsAsItWouldHave) {
    // Works on a copy of the fixtures, since a malformed scene has to be added to them.
    fs::path root = fs::path(::testing::TempDir()) / "skyshot-assets-prefetch-scene";
    fs::remove_all(root);
    fs::copy(std::string(SKYSHOT_FIXTURES_DIR) + "/assets", root, fs::copy_options::recursive);
    std::ofstream(root / "scenes" / "Malformed.json") << "[ { \"name\": ";
    Resources::SetRoot(root);
    // A missing file, broken JSON, a path out of the folder and a good scene: none may throw here,
    // whatever the later load does.
    for (const char* name : {"Nope", "Malformed", "../Main", "Nested"})
        EXPECT_NO_THROW(Resources::PrefetchScene(name)) << name;
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_THROW(Resources::LoadScene("Nope", scene), AssetError);
    EXPECT_THROW(Resources::LoadScene("Malformed", scene), AssetError);
    EXPECT_THROW(Resources::LoadScene("../Main", scene), AssetError);
    EXPECT_EQ(Resources::LoadScene("Nested", scene).size(), 2u);
    EXPECT_NE(scene.Find("Screen/Bullet"), nullptr);
    // The root is moved off the temporary folder before that folder is deleted.
    Resources::SetRoot({});
    fs::remove_all(root);
}

TEST_F(AssetResources, BadResourcePathsAreErrorsNamingThePath) {
    // Each message is a part of the expected text. "Test/../Test/Bullet" would end up at a real
    // template, yet it is refused: a step upwards is enough, wherever it leads.
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"Test/Nope", "no such template"},
        {"../scenes/Main", "leaves the assets folder"},
        {"Test/../Test/Bullet", "leaves the assets folder"},
        {"/etc/passwd", "absolute"},
        {"", "empty"},
        {"Test//Bullet", "empty"},
    };
    for (const Case& c : cases) {
        try {
            Resources::Load(c.path);
            // ADD_FAILURE notes the failure and goes on, so one bad path doesn't hide the rest;
            // FAIL would leave the test.
            ADD_FAILURE() << c.path << ": no error";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(e.file().find(c.path), std::string::npos) << e.what();
        }
    }
    // TryLoad gives null for a template that isn't there, but a path that breaks the rules still
    // throws.
    EXPECT_EQ(Resources::TryLoad("Test/Nope"), nullptr);
    EXPECT_THROW(Resources::TryLoad("../x"), AssetError);
    EXPECT_THROW(Resources::LoadScene("Nope", scene), AssetError);
    // An ordinary scene object is not a template, so copying it this way is an error.
    EXPECT_THROW(Resources::Instantiate(scene.CreateObject("Plain")), AssetError);
}

TEST_F(AssetResources, TheRootComesFromTheEnvironmentUnlessSet) {
    setenv("SKYSHOT_ASSETS", "/tmp/elsewhere", 1);
    // An empty root makes Resources choose for itself: the environment variable if set, else the
    // built-in folder. It is set again after each change to the variable so that the choice is
    // made anew.
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), fs::path("/tmp/elsewhere"));
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("SKYSHOT_ASSETS");
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), fs::path(SKYSHOT_ASSETS_DIR));
}

}  // namespace
}  // namespace assettest
