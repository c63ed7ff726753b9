// The enemy on its ground: hit points, damage and headshots, death, and the movement patterns.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "tests/game/GroundFixture.h"

namespace {

using game::EnemyState;

// Distance in the plane; z is ignored, so a difference in depth alone does not count.
float Distance(eng::Vec3 a, eng::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// LoadData picks the hit points from the mode, the enemy's type and the level at the moment it is
// called. Each change of these therefore needs a new call before Hp is read.
TEST(Enemy, HitPointsByModeAndEndlessScaling) {
    groundtest::World w;
    auto& rows = w.play->DataManager->PlayerData->DataDefault.LevelData;
    ASSERT_GE(rows.size(), 3u);
    // Levels count from 1, so level 3 reads rows[2]; hence the check for at least three rows.
    w.play->IndexMap = w.play->CountMapEndless = 3;
    game::Enemy* e = w.EnemyOn(1);
    e->LoadData();
    EXPECT_EQ(e->Hp, rows[2].HpCreep);
    e->Type = game::EnemyType::Boss;
    e->LoadData();
    EXPECT_EQ(e->Hp, rows[2].Boss.Hp);
    EXPECT_EQ(e->BossGun, rows[2].Boss.Gun);

    w.play->GameMode = game::GameMode::Endless;
    // In endless mode the row is no longer what counts: with the boss count at 2 a boss has 60 hit
    // points and an ordinary enemy 20.
    w.play->CountBossEndLess = 2;
    e->LoadData();
    EXPECT_EQ(e->Hp, 60);
    e->Type = game::EnemyType::Normal;
    e->LoadData();
    EXPECT_EQ(e->Hp, 20);
    // Past the table's end the last row is read rather than memory beyond it.
    w.play->GameMode = game::GameMode::Level;
    w.play->IndexMap = 1000;
    e->LoadData();
    EXPECT_EQ(e->Hp, rows.back().HpCreep);
}

// The hit points run 10, 7, 4, 0. The first hit lands in a hop and costs health without changing
// TakeDamageState; the second, on the ground, sets it; the third takes exactly what is left and
// kills.
TEST(Enemy, DamageKillsAtZeroAndAHitInAHopLeavesThePatternRunning) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    e->Hp = 10;
    e->JumpState = EnemyState::Jumping;
    e->TakeDamage(3);
    EXPECT_EQ(e->TakeDamageState, EnemyState::None);
    e->JumpState = EnemyState::None;
    e->TakeDamage(3);
    EXPECT_EQ(e->TakeDamageState, EnemyState::takedDamp);
    EXPECT_EQ(e->Hp, 4);
    e->TakeDamage(4);
    EXPECT_EQ(e->DieState, EnemyState::Died);
    // The kill is counted once. The further hit below must neither count it again nor push Hp
    // below zero.
    EXPECT_EQ(w.play->CountEnemy, 1);
    e->TakeDamage(4);  // a dead enemy takes nothing more
    EXPECT_EQ(e->Hp, 0);
    EXPECT_EQ(w.play->CountEnemy, 1);
}

TEST(Enemy, AHeadshotKillsAnOrdinaryEnemyWhateverItsHitPoints) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    e->Hp = 500;
    // Called directly, without a bullet or a collision, to test only what a headshot does once it
    // has been recognised.
    e->AnimationHeadShoot();
    EXPECT_EQ(e->DieState, EnemyState::Died);
}

TEST(Enemy, ABossIsKnockedBackOncePerArrival) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    e->Type = game::EnemyType::Boss;
    // The fight's own boss flag is set besides the enemy's type, as in a real boss fight.
    w.play->Bosslife = true;
    e->Hp = 100;
    e->AnimationHeadShoot();
    EXPECT_TRUE(e->AnimTakeDamage);
    EXPECT_EQ(e->DieState, EnemyState::None);
    // Two thirds of a second, enough for the knock-back to end at JumpRight.
    w.Frames(40);
    eng::Vec3 right = w.play->GroundEnemy->JumpRight->position();
    EXPECT_LT(Distance(e->transform().position(), right), 0.01f);
    // Put back to the centre by hand: a second jump would also end at JumpRight and could not be
    // told from standing still there.
    e->transform().SetPosition(w.play->GroundEnemy->JumpCenter->position());
    e->AnimationHeadShoot();  // the second on the same ground: no jump
    w.Frames(40);
    EXPECT_LT(Distance(e->transform().position(), w.play->GroundEnemy->JumpCenter->position()),
              0.01f);
    // Neither headshot cost a boss any health; AnimationHeadShoot only moves it.
    EXPECT_EQ(e->Hp, 100);
}

// An enemy facing left has the hero on its left, so it must fall to the right, and the reverse.
// Each direction gets its own world because a dead enemy takes no second hit.
TEST(Enemy, TheDeathFallMovesAwayFromTheHero) {
    for (auto face : {game::FaceDirection::Left, game::FaceDirection::Right}) {
        groundtest::World w;
        game::Enemy* e = w.EnemyOn(1);
        e->FaceDirection = face;
        float x0 = e->transform().position().x;
        e->Hp = 1;
        e->TakeDamage(1);
        // Half a second into the fall the body must be more than 3 units away, so a small twitch
        // in the right direction is not enough.
        w.Frames(30);
        float dx = e->transform().position().x - x0;
        if (face == game::FaceDirection::Left)
            EXPECT_GT(dx, 3);
        else
            EXPECT_LT(dx, -3);
    }
}

// EventDie is called alone, so the table shows just what the report changes. An endless boss
// resets CountEnemy from 4 to 0, raises the boss count and clears Bosslife. In level mode
// CountEnemy stays at 4 and one mission counter goes up, for the boss or for the enemy.
TEST(Enemy, KillIsReportedByCase) {
    struct Case {
        bool boss;
        game::GameMode mode;
        int countEnemy, bossCount, killBoss, killEnemy;
        bool bossAfter;
    } cases[] = {
        {true, game::GameMode::Endless, 0, 2, 0, 0, false},
        {true, game::GameMode::Level, 4, 1, 1, 0, true},
        {false, game::GameMode::Level, 4, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        groundtest::World w;
        game::Enemy* e = w.EnemyOn(1);
        // The flag in play selects the boss case here; the enemy's own Type is left as EnemyOn
        // made it.
        w.play->Bosslife = c.boss;
        w.play->GameMode = c.mode;
        w.play->CountEnemy = 4;
        e->EventDie();
        EXPECT_EQ(w.play->CountEnemy, c.countEnemy);
        EXPECT_EQ(w.play->CountBossEndLess, c.bossCount);
        EXPECT_EQ(w.play->KillBossMission, c.killBoss);
        EXPECT_EQ(w.play->KillEnemyMission, c.killEnemy);
        EXPECT_EQ(w.play->Bosslife, c.bossAfter);
    }
}

TEST(Enemy, LevelBossDeathEndsTheGameBeforeTheFall) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    w.play->Bosslife = true;
    e->Hp = 1;
    e->TakeDamage(1);
    // No frame runs between the hit and this check, so the state has to change inside TakeDamage
    // and not when the fall ends.
    EXPECT_EQ(w.play->GameState, game::GameState::EndGame);
}

// The hop points an enemy lands on, in order, while the pattern runs.
std::vector<int> Landings(groundtest::World& w, game::Enemy& e, int frames) {
    // Steps one frame at a time and takes the change from Jumping to not jumping as a landing. The
    // result is the index of the hop point within 0.01 of the enemy; a landing away from all of
    // them adds nothing.
    std::vector<int> seen;
    const auto& hops = w.play->GroundEnemy->ListPosAiJump;
    bool was = false;
    for (int f = 0; f < frames; ++f) {
        w.Frames(1);
        bool jumping = e.JumpState == EnemyState::Jumping;
        if (was && !jumping)
            for (size_t i = 0; i < hops.size(); ++i)
                if (Distance(e.transform().position(), hops[i]->position()) < 0.01f)
                    seen.push_back(int(i));
        // Keeps this frame's state for the next comparison; without it a landing could not be told
        // from standing.
        was = jumping;
    }
    return seen;
}

// The list wraps round after its last point, and its order counts, not where the points lie.
TEST(EnemyPattern, GroundJumpVisitsTheHopPointsInOrder) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    game::Ground* g = w.play->GroundEnemy.get();
    g->AiType = game::GroundAiType::GroundJump;
    g->timeMOve = 0.2f;
    g->ListPosAiJump = {g->JumpCenter, g->JumpRight, g->JumpLeft};
    e->SelectAi();
    // Each hop: 0.2 s on the ground, 0.5 s in the air.
    EXPECT_EQ(Landings(w, *e, 60 * 4), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(EnemyPattern, AnAttackOrderedInAHopFiresOnLanding) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    game::Ground* g = w.play->GroundEnemy.get();
    g->AiType = game::GroundAiType::GroundJump;
    g->timeMOve = 0.1f;
    g->ListPosAiJump = {g->JumpRight};
    e->SelectAi();
    // The hop starts at 0.1 s, frame 6, and ends at 0.6 s, frame 36. Frame 12 is therefore in the
    // air.
    w.Frames(12);
    ASSERT_EQ(e->JumpState, EnemyState::Jumping);
    // The order is remembered at once in AttackState, but the hop is not cut short: the enemy
    // still reaches JumpRight.
    e->Attack();
    EXPECT_EQ(e->AttackState, EnemyState::Attack);
    w.Frames(40);
    EXPECT_EQ(e->JumpState, EnemyState::None);
    EXPECT_LT(Distance(e->transform().position(), g->JumpRight->position()), 0.01f);
    // A pattern still running would start hops at 0.7 and 1.3 s and have the enemy in the air at
    // this check, about 1.5 s in. Standing on the point shows that the attack ended it.
    w.Frames(40);  // no further hop
    EXPECT_LT(Distance(e->transform().position(), g->JumpRight->position()), 0.01f);
}

// The shot timer starts a second after the landing also when the pattern's first hop comes
// sooner (the quick hopping grounds), and never for an enemy that died in that second.
TEST(EnemyPattern, TheShotTimerStartsASecondAfterLandingWhateverThePatternDoes) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies" : "lives");
        groundtest::World w;
        game::Enemy* e = w.EnemyOn(1);
        game::Ground* g = w.play->GroundEnemy.get();
        g->AiType = game::GroundAiType::GroundJump;
        g->timeMOve = 0.6f;
        g->ListPosAiJump = {g->JumpRight, g->JumpLeft};
        // The arrival itself is played here instead of calling SelectAi, because the landing
        // starts both the pattern and the second's wait for the shot timer.
        e->JumpToTarget(g->JumpCenter->position(), 0.8f, -1080);
        w.Frames(90);  // landed at 0.8 s, the first hop from 1.4 s
        ASSERT_EQ(e->JumpState, EnemyState::Jumping);
        // At 1.5 s the enemy is in its first hop and the timer, due at 1.8 s, has not started.
        // Dying now must cancel that start.
        if (dies) e->Die();
        w.Frames(30);
        // Now at 2.0 s, past the due time: the sequence runs for the living enemy and must not for
        // the dead one.
        EXPECT_EQ(w.play->mySequence.IsActive(), !dies);
    }
}

// Sampled on the way at a third of a second, then after arrival, then a second later, so rocking
// that went on or began again after the stop would be caught.
TEST(EnemyPattern, MoveOneStopsUprightAtJumpLeftAndStays) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(1);
    game::Ground* g = w.play->GroundEnemy.get();
    g->AiType = game::GroundAiType::MoveOne;
    g->timeMOve = 0.5f;
    e->SelectAi();
    w.Frames(20);
    EXPECT_NE(e->transform().localRotation(), 0);  // rocking on the way
    w.Frames(60);
    EXPECT_EQ(e->MoveAiState, EnemyState::MoveAiComplete);
    EXPECT_LT(Distance(e->transform().position(), g->JumpLeft->position()), 0.01f);
    EXPECT_EQ(e->transform().localRotation(), 0);
    w.Frames(60);
    EXPECT_EQ(e->transform().localRotation(), 0);
}

TEST(EnemyPattern, GroundRotateStandsStill) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(5);
    // The position is compared exactly, without a tolerance: this pattern must not move the enemy
    // at all, even though its ground turns.
    eng::Vec3 at = e->transform().position();
    e->SelectAi();
    w.Frames(120);
    EXPECT_EQ(e->transform().position(), at);
}

TEST(EnemyPattern, VerticalMoveWithTwoCollidersMovesTheLiftNotTheEnemy) {
    groundtest::World w;
    game::Enemy* e = w.EnemyOn(18);  // a lift beside the island
    game::Ground* g = w.play->GroundEnemy.get();
    // The test sets no pattern itself but relies on ground 18 having this one and two colliders.
    // These checks stop it if the ground's data changes.
    ASSERT_EQ(g->AiType, game::GroundAiType::VerticalMove);
    ASSERT_GE(g->BoxGroundJump.size(), 2u);
    // The pattern has to run with no hero present.
    w.play->PlayerController = nullptr;
    e->SelectAi();
    w.Frames(60);  // the delay and the entry hop
    // Taken only after the entry hop, which does move the enemy; from here on it must keep its
    // exact place.
    eng::Vec3 stand = e->transform().position();
    float lift0 = g->BoxGroundJump[0]->transform().localPosition().y;
    w.Frames(60);
    // The lift has to rise more than half a unit within the second, so a tremor does not pass for
    // movement.
    EXPECT_GT(g->BoxGroundJump[0]->transform().localPosition().y, lift0 + 0.5f);
    EXPECT_EQ(e->transform().position(), stand);
}

}  // namespace

namespace {

// Every enemy template: its component and type, a body and a head collider on their own layers,
// the head's collider inside the drawn head.
TEST(EnemyTemplates, BodyAndHeadCollidersAreTaggedAndLayered) {
    groundtest::World w;
    struct {
        const char* path;
        game::EnemyType type;
        float scale;
    } cases[] = {{"Enemy/Enemy1", game::EnemyType::Normal, 1},
                 {"Enemy/Enemy2", game::EnemyType::Normal, 1},
                 {"Enemy/Enemy3", game::EnemyType::Normal, 1},
                 {"Enemy/Boss", game::EnemyType::Boss, 1.35f}};
    // The templates are examined as loaded, without being placed on a ground, so a mistake in one
    // shows here rather than in a fight.
    for (const auto& c : cases) {
        eng::GameObject* t = eng::Resources::Load(c.path);
        auto* enemy = t->GetComponent<game::EnemyController>();
        ASSERT_NE(enemy, nullptr) << c.path;
        EXPECT_EQ(enemy->Type, c.type) << c.path;
        EXPECT_NE(enemy->box.get(), nullptr) << c.path;
        eng::Transform* body = t->transform().Find("BodyBox");
        eng::Transform* head = t->transform().Find("HeadBox");
        // Stops before the pointers are used if a template lacks either child.
        ASSERT_TRUE(body && head) << c.path;
        EXPECT_EQ(body->gameObject().tag, "Enemy");
        EXPECT_EQ(head->gameObject().tag, "EnemyHead");
        EXPECT_EQ(body->gameObject().layer, 3);  // layers.json: Enemy
        EXPECT_EQ(head->gameObject().layer, 4);  // EnemyHead
        auto* box = head->gameObject().GetComponent<eng::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The limit grows with the drawn size: 0.6 for ordinary enemies, 0.6 * 1.35 = 0.81 for the
        // boss.
        EXPECT_LT(box->size().x, 0.6f * c.scale) << c.path;  // the drawn head is 0.6 wide
    }
}

}  // namespace

namespace {

// Return fire: on either side the enemy's drawn barrel ends up pointing at the hero's gun.
TEST(EnemyAttack, TheDrawnBarrelTurnsToTheHerosGunOnBothSides) {
    // The two passes mirror each other. A mirrored enemy turns its gun the opposite way for the
    // same angle, so an aim that is right on one side can be wrong on the other.
    for (bool enemyRight : {true, false}) {
        groundtest::World w;
        game::RegisterCoreComponents();
        game::Enemy* e = w.EnemyOn(1);
        e->FaceDirection = enemyRight ? game::FaceDirection::Left : game::FaceDirection::Right;
        e->transform().SetLocalScale({enemyRight ? 1.0f : -1.0f, 1, 1});
        e->transform().SetPosition({enemyRight ? 5.0f : -5.0f, 0.2f, 0});
        // The gun is a child of the enemy and so inherits its scale of 1 or -1, which makes the
        // barrel's drawn direction differ from its local one.
        eng::GameObject* gunObject = eng::Resources::Instantiate("Gun/MD34", &e->transform());
        auto* gun = gunObject->GetComponent<game::GunController>();
        gunObject->transform().SetLocalPosition(gun->LocalPos);
        gunObject->SetActive(true);
        e->Gun = gun;

        eng::GameObject* heroObject = w.Object("Hero");
        auto* hero = heroObject->AddComponent<game::PlayerController>();
        eng::GameObject* heroGun =
            eng::Resources::Instantiate("Gun/MD34", &heroObject->transform());
        // The hero stands 9 units across and 3.8 below the enemy. A barrel left level would reach
        // only about 0.92 in the comparison below, so the gun really has to turn.
        heroObject->transform().SetPosition({enemyRight ? -4.0f : 4.0f, -3.6f, 0});
        heroGun->SetActive(true);
        hero->Gun = heroGun->GetComponent<game::GunController>();
        w.play->PlayerController = hero;

        e->StartAttack();
        // Seven frames are just under 0.12 s, so the turn is over when the barrel is read.
        w.Frames(7);  // the 0.1 s turn, then the shot
        eng::Vec3 d = hero->Gun->transform().position() - gun->transform().position();
        // Scaled to length 1, so that the dot product with the barrel's direction is the cosine of
        // the angle between them. Above 0.99 means within about 8 degrees.
        eng::Vec2 want = eng::Vec2{d.x, d.y} * (1 / std::hypot(d.x, d.y));
        eng::Vec2 barrel = gun->BarrelDirection();
        EXPECT_GT(barrel.x * want.x + barrel.y * want.y, 0.99f) << (enemyRight ? "right" : "left");
    }
}

}  // namespace
