// Placing grounds: sides, mirroring, pool re-use, screen scale, the tutorial's template, the
// night tint of the tree.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/InputFilter.h"
#include "tests/game/GroundFixture.h"

namespace {

using game::Ground;
using game::GroundDirection;
using game::GroundType;

// Each test builds its own running World, sets the conductor's fields (map, game state, screen
// shape, tips flag, colour), calls SpawGround and reads the placed ground back through
// play->GroundEnemy. Those fields have to be set before the call, because the ground takes its
// template, scale and tint as it is placed. The side comes from the hero's current ground, so a
// test that wants alternation must hand GroundEnemy over to GroundPlayer, as a kill does.
TEST(GroundSpawn, FirstEnemyGroundIsOnTheRightThenSidesAlternateAndLeftIsMirrored) {
    groundtest::World w;
    w.controller->Onstart();
    Ground* hero = w.play->GroundPlayer.get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Type, GroundType::Player);
    EXPECT_EQ(hero->Direction, GroundDirection::Left);
    EXPECT_EQ(hero->transform().position().y, -2);
    EXPECT_EQ(hero->ParentPost->localScale().x, -1);  // the hero's first ground lies left

    GroundDirection expected[] = {GroundDirection::Right, GroundDirection::Left,
                                  GroundDirection::Right, GroundDirection::Left};
    for (GroundDirection side : expected) {
        w.controller->SpawGround();
        Ground* enemy = w.play->GroundEnemy.get();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Type, GroundType::Enemy);
        EXPECT_EQ(enemy->Direction, side);
        EXPECT_EQ(enemy->ParentPost->localScale().x, side == GroundDirection::Left ? -1 : 1);
        EXPECT_EQ(enemy->transform().parent(), &w.controller->transform());
        // The kill: the enemy's ground becomes the hero's.
        w.play->GroundPlayer = enemy;
    }
    // One hero ground from Onstart plus four enemy grounds; none was despawned, so all five are
    // still listed.
    EXPECT_EQ(w.play->ListGround.size(), 5u);
}

TEST(GroundSpawn, NothingIsPlacedOutsideARunningGame) {
    groundtest::World w;
    // The World constructor leaves the game Running, so the state has to be changed back before
    // spawning.
    w.play->GameState = game::GameState::Idle;
    w.controller->SpawGround();
    EXPECT_EQ(w.play->GroundEnemy.get(), nullptr);
    EXPECT_TRUE(w.play->ListGround.empty());
}

TEST(GroundSpawn, APooledGroundKeepsItsRememberedSpotAndTopMovePutsItsPlatformBack) {
    groundtest::World w;
    w.play->Map = groundtest::MapTemplate(21);  // TopMove
    w.controller->SpawGround();
    Ground* first = w.play->GroundEnemy.get();
    eng::Transform& platform = first->BoxGroundJump[0]->transform();
    eng::Vec3 home = platform.localPosition();
    // Displaces the platform the way a ride would, so that a later match with `home` can only come
    // from a reset.
    platform.SetLocalPosition({home.x + 3, home.y + 1, 0});
    first->Despaw();
    EXPECT_EQ(first->Type, GroundType::None);
    EXPECT_FALSE(first->gameObject().activeSelf());

    w.controller->SpawGround();
    // Fatal on failure: `platform` belongs to `first`, so the checks below say something about the
    // new placement only if the pool returned that copy.
    ASSERT_EQ(w.play->GroundEnemy.get(), first);  // the same copy, from the pool
    EXPECT_EQ(platform.localPosition(), home);
    EXPECT_FALSE(first->BoxGroundJump[0]->enabled());  // a waiting ground's colliders are off
}

TEST(GroundSpawn, VerticalMoveGroundIsNotPutBack) {
    groundtest::World w;
    w.play->Map = groundtest::MapTemplate(15);  // VerticalMove
    // Guards the premise: should map 15 get another pattern, the test stops here.
    ASSERT_EQ(w.play->Map->GetComponent<Ground>()->AiType, game::GroundAiType::VerticalMove);
    w.controller->SpawGround();
    Ground* g = w.play->GroundEnemy.get();
    eng::Transform& part = g->BoxGroundJump[0]->transform();
    // Raised by 1.5 from wherever the part stood; the same local position must survive the despawn
    // and the next spawn.
    eng::Vec3 moved = part.localPosition() + eng::Vec3{0, 1.5f, 0};
    part.SetLocalPosition(moved);
    g->Despaw();
    w.controller->SpawGround();
    EXPECT_EQ(part.localPosition(), moved);
}

TEST(GroundSpawn, ScreenShapeSetsTheScale) {
    // A new World for each shape, since its constructor sets Screen169 to true.
    for (bool is169 : {true, false}) {
        groundtest::World w;
        w.play->Screen169 = is169;
        w.controller->SpawGround();
        eng::Vec3 s = w.play->GroundEnemy->transform().localScale();
        float expected = is169 ? 1.0f : 0.9f;
        EXPECT_FLOAT_EQ(s.x, expected);
        EXPECT_FLOAT_EQ(s.y, expected);
        EXPECT_FLOAT_EQ(s.z, 1);
    }
}

TEST(GroundSpawn, TipsFlagPlacesTheTutorialsGroundWhateverTheMap) {
    groundtest::World w;
    // Map 21 stays selected throughout, so the same map yields GroundRotate with the flag up and
    // TopMove once it is down.
    w.play->Map = groundtest::MapTemplate(21);
    w.filter->isTips = true;
    w.controller->SpawGround();
    EXPECT_EQ(w.play->GroundEnemy->AiType, game::GroundAiType::GroundRotate);
    w.filter->isTips = false;
    w.controller->SpawGround();
    EXPECT_EQ(w.play->GroundEnemy->AiType, game::GroundAiType::TopMove);
}

TEST(GroundSpawn, TreeAndBushesTakeTheNightTintFromColourSeven) {
    groundtest::World w;
    w.play->Map = groundtest::MapTemplate(4);  // a tree and a bush
    // Set before the table below, which copies this colour into its expected values.
    w.play->ColorGroundTreeNight = {0.35f, 0.42f, 0.6f, 1};
    struct {
        int rcolor;
        eng::Color tint;
    } cases[] = {
        {6, {1, 1, 1, 1}}, {7, w.play->ColorGroundTreeNight}, {9, w.play->ColorGroundTreeNight}};
    // Colour 6 is the last one left white; 7 is the first tinted, and 9 shows that the tint holds
    // beyond the threshold.
    for (auto& c : cases) {
        w.play->Rcolor = c.rcolor;
        w.controller->SpawGround();
        EXPECT_EQ(w.play->GroundEnemy->SpGroundTree->color, c.tint) << c.rcolor;
        // An empty list would let the bush loop pass without checking anything.
        ASSERT_FALSE(w.play->GroundEnemy->SpNight.empty());
        for (auto& bush : w.play->GroundEnemy->SpNight)
            EXPECT_EQ(bush->color, c.tint) << c.rcolor;
    }
}

}  // namespace
