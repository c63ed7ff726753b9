/*
 * Runs the pool against real copies in a headless scene: spawning, despawning, preloading and
 * refusing bad input. A copy's life goes in a circle: Spawn builds it from a template or takes a
 * waiting one, Despawn deactivates it and hangs it under the pool object, and the next Spawn of
 * that template detaches it again. The number in a copy's name tells the two cases apart, since it
 * grows only when a new copy is built. Destroys and start-up work need a frame to take effect, so
 * those tests call Frames before they look.
 */
#include <stdexcept>

#include "PoolFixture.h"
#include "engine/assets/AssetError.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/EffectController.h"

namespace {

using eng::GameObject;
using eng::Resources;
using eng::Vec3;
using game::PoolIdentify;
using game::SmartPool;

// Root is read in the base SetUp, so templates load from the pool fixtures instead of the game's
// assets.
class Pool : public pooltest::WorldTest {
  protected:
    std::string Root() const override { return pooltest::PoolFixtures(); }
    GameObject* Box() { return Resources::Load("Pool/Box"); }
};

TEST_F(Pool, CopiesAreNamedInOrderWithTwoDigitsUpToTen) {
    std::vector<GameObject*> copies;
    // Eleven copies give the numbers 0 to 10, which crosses from a padded digit to two real ones.
    // The index also serves as x, so copies[3] must stand at x 3.
    for (int i = 0; i < 11; ++i)
        copies.push_back(pool->Spawn(Box(), {float(i), 2, 0}, 30));
    EXPECT_EQ(copies[0]->name, "Box_00");
    EXPECT_EQ(copies[9]->name, "Box_09");
    EXPECT_EQ(copies[10]->name, "Box_10");
    for (GameObject* c : copies) {
        EXPECT_TRUE(c->activeSelf());
        EXPECT_EQ(c->transform().parent(), nullptr);
        EXPECT_FALSE(Resources::IsTemplate(*c));
        ASSERT_NE(c->GetComponent<PoolIdentify>(), nullptr);
        EXPECT_NE(c->GetComponent<PoolIdentify>()->pool, nullptr);
    }
    EXPECT_EQ(copies[3]->transform().position(), (Vec3{3, 2, 0}));
    EXPECT_FLOAT_EQ(copies[3]->transform().rotation(), 30);
    EXPECT_NE(copies[3]->Find("Lid"), nullptr);  // a whole tree, built from the template's file
}

TEST_F(Pool, ADespawnedCopyWaitsUnderThePoolAndComesBackDetachedWhereAsked) {
    GameObject* holder = scene.CreateObject("Holder");
    holder->transform().SetLocalPosition({5, 5, 0});
    GameObject* copy = pool->Spawn(Box(), {1, 1, 0}, 0);
    copy->transform().SetParent(&holder->transform(), true);
    copy->transform().SetLocalPosition({1, 0, 0});

    pool->Despawn(copy);
    EXPECT_TRUE(Pooled(copy));
    // The holder stands at (5, 5) and the copy at (1, 0) inside it, which makes (6, 5) in the
    // world.
    EXPECT_EQ(copy->transform().position(), (Vec3{6, 5, 0}));  // world position kept

    GameObject* again = pool->Spawn(Box(), {-2, 3, 0}, 90);
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_EQ(again->transform().position(), (Vec3{-2, 3, 0}));
    EXPECT_FLOAT_EQ(again->transform().rotation(), 90);
    EXPECT_EQ(pool->Spawn(Box(), {}, 0)->name, "Box_01");  // the stack was empty again
}

TEST_F(Pool, CopiesInUseOrDestroyedAreNeverHandedOut) {
    // Despawned twice: kept once, handed out once.
    GameObject* twice = pool->Spawn(Box(), {}, 0);
    pool->Despawn(twice);
    pool->Despawn(twice);
    EXPECT_EQ(pool->Spawn(Box(), {}, 0), twice);
    GameObject* next = pool->Spawn(Box(), {}, 0);
    EXPECT_NE(next, twice);
    EXPECT_EQ(next->name, "Box_01");

    // Destroyed by its user after being despawned: dropped, whether the destroy is still
    // pending or done.
    pool->Despawn(next);
    // The destroyed copy goes back last and so lies on top of the stack: the spawn has to pass
    // over it to reach the other one.
    pool->Despawn(twice);
    scene.Destroy(twice);
    GameObject* fresh = pool->Spawn(Box(), {}, 0);
    EXPECT_EQ(fresh, next);
    pool->Despawn(fresh);
    scene.Destroy(fresh);
    // The frame ends by flushing destroys, so this time the copy is really gone when the pool
    // looks. Numbers 00 and 01 stay used up although both copies are dead, hence Box_02.
    Frames(1);
    EXPECT_EQ(pool->Spawn(Box(), {}, 0)->name, "Box_02");
}

TEST_F(Pool, ACopysAnimationsEndWhenItGoesBack) {
    // A dead enemy's gun falls and goes back to the pool when its fall ends; if a reset puts it
    // back first and another holder takes it, the old fall must not take it away again.
    GameObject* gun = pool->Spawn(Box(), {}, 0);
    int completions = 0;
    eng::tween::Move(gun->transform(), {5, -10, 0}, 1).OnComplete([&] {
        ++completions;
        pool->Despawn(gun);
    });
    // Half of the one-second fall. The Run(1) further down goes past the moment it would have
    // ended, so a surviving tween would show up in the count and deactivate the gun.
    Run(0.5f);
    pool->Despawn(gun);
    EXPECT_EQ(pool->Spawn(Box(), {}, 0), gun);
    Run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(gun->activeSelf());
}

TEST_F(Pool, AnObjectThePoolDidNotMakeIsOnlyDeactivated) {
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = scene.CreateObject("Child", &parent->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    pool->Despawn(child);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_EQ(child->transform().localPosition(), (Vec3{2, 0, 0}));
    pool->Despawn(nullptr);  // nothing to do
}

TEST_F(Pool, PreloadLeavesThatManyCopiesWaiting) {
    pool->Preload(Box(), 3);
    // Counted after the preload, so the waiting copies are included and any copy built later would
    // raise the number.
    size_t objects = scene.objectCount();
    EXPECT_EQ(poolObject->transform().childCount(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pool->Spawn(Box(), {}, 0)->activeSelf());
    EXPECT_EQ(scene.objectCount(), objects);  // all three served from the stack
    EXPECT_EQ(pool->Spawn(Box(), {}, 0)->name, "Box_03");
}

TEST_F(Pool, PreloadResourceFillsTheStackOfEveryTemplateInTheFolder) {
    pool->PreloadResource("Pool/Crates", 2);
    int small = 0, large = 0;
    for (eng::Transform* t : poolObject->transform().children()) {
        // A match adds 1, and the prefix covers the numbers 00 to 09.
        small += t->gameObject().name.starts_with("SmallCrate_0");
        large += t->gameObject().name.starts_with("LargeCrate_0");
    }
    EXPECT_EQ(small, 2);
    EXPECT_EQ(large, 2);
}

TEST_F(Pool, BadTemplatesAreClearErrors) {
    EXPECT_THROW(pool->Spawn(nullptr, {}, 0), std::invalid_argument);
    // Made directly in the scene and not loaded through Resources, so it is no template. This is a
    // different error from the null one.
    GameObject* sceneObject = scene.CreateObject("NotATemplate");
    EXPECT_THROW(pool->Spawn(sceneObject, {}, 0), eng::AssetError);
}

TEST_F(Pool, TheFirstPoolStaysTheOneAndASecondRemovesItself) {
    EXPECT_EQ(SmartPool::Instance(), pool);
    GameObject* second = scene.CreateObject("SmartPool2");
    second->AddComponent<SmartPool>();
    // The second pool is gone only once a frame has run.
    Frames(1);
    EXPECT_EQ(SmartPool::Instance(), pool);
    EXPECT_EQ(scene.FindByName("SmartPool2"), nullptr);
    scene.DestroyImmediate(poolObject);
    // The object is freed at once, so the fixture's pointer must not be left pointing at it.
    poolObject = nullptr;
    EXPECT_EQ(SmartPool::Instance(), nullptr);
}

TEST_F(Pool, StartUpPreloadTakesTheFoldersThatExistAndSkipsTheRest) {
    GameObject* loader = scene.CreateObject("Preloader");
    loader->AddComponent<game::InstantiteSpawPrefabs>();
    Frames(1);
    int bullets = 0, puffs = 0;
    for (eng::Transform* t : poolObject->transform().children()) {
        bullets += t->gameObject().name.starts_with("Bullet_Ashe_0");
        puffs += t->gameObject().name.starts_with("DashPuff_0");
    }
    EXPECT_EQ(bullets, 5);
    EXPECT_EQ(puffs, 1);
    // A folder that is absent is named in the log, and the folders that exist are still filled.
    EXPECT_TRUE(logs.Contains("Effect/DropInWater"));
    EXPECT_TRUE(logs.Contains("Effect/IngameItem"));
}

}  // namespace
