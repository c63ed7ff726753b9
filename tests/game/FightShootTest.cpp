// The driver's `shoot`: it waits until the sweeping gun's barrel line meets the part of the enemy
// asked for. A fixed enemy six units to the left of a gun at the origin gives each part a
// range of gun angles worked out by hand, so the test does not repeat the command's cast.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameSetup.h"
#include "game/core/EnemyController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Conductor;

constexpr float kDistance = 6;

// The gun angle (degrees) at which a barrel pointing left from the origin meets height y at
// x = -6: the barrel is drawn along the gun's local -x.
float AngleFor(float y) {
    return -std::atan2(y, kDistance) * 180 / 3.14159265f;
}

class FightShoot : public ::testing::Test {
  protected:
    void SetUp() override {
        game::RegisterFightCommands(c.app);
        c.Wake();
        game::GamePlayController& p = *c.play;
        p.GameState = game::GameState::Running;
        c.filter->gameObject().SetActive(true);
        c.filter->Zoom = true;

        eng::GameObject* enemyObject = c.Object("Enemy");
        enemyObject->transform().SetPosition({-kDistance, 0, 0});
        enemy = enemyObject->AddComponent<game::EnemyController>();
        enemy->Hp = 30;
        Part(*enemyObject, "Body", "Enemy", {0, 0}, {0.75f, 0.8f});
        Part(*enemyObject, "Head", "EnemyHead", {0, 1}, {0.5f, 0.5f});

        eng::GameObject* heroObject = c.Object("Hero");
        heroObject->SetActive(false);  // only its fields are read
        hero = heroObject->AddComponent<game::PlayerController>();
        eng::GameObject* gunObject = c.Object("Gun");
        gunObject->SetActive(false);
        gun = gunObject->AddComponent<game::GunController>();
        hero->Gun = gun;
        hero->Enemy = enemy;
        p.PlayerController = hero;
    }
    void Part(eng::GameObject& parent, const char* name, const char* tag, eng::Vec2 at,
              eng::Vec2 size) {
        eng::GameObject* o = c.app.scene().CreateObject(name, &parent.transform());
        o->tag = tag;
        o->layer = eng::Layers::Project().IndexOf(tag);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    }
    // The gun sweeps from `from` upwards by 40 degrees over two seconds, there and back.
    void Sweep(float from) {
        gun->transform().SetLocalRotation(from);
        eng::tween::RotateLocal(gun->transform(), from + 40, 2)
            .SetEase(eng::tween::Ease::Linear)
            .SetLoops(-1, eng::tween::LoopType::Yoyo);
    }
    float angle() const { return gun->transform().localRotation(); }
    std::string Run(const std::string& line) { return c.app.driver().Execute(line); }

    Conductor c;
    game::EnemyController* enemy = nullptr;
    game::PlayerController* hero = nullptr;
    game::GunController* gun = nullptr;
};

// A frame of sweep (0.33 degrees) passes between the aim and the tap, and the bullet is a
// little round: allow a degree either way.
constexpr float kSlack = 1;

TEST_F(FightShoot, WaitsForTheBarrelToCrossTheHead) {
    Sweep(-20);
    ASSERT_EQ(Run("shoot head"), "ok");
    EXPECT_GE(angle(), AngleFor(1.25f) - kSlack);
    EXPECT_LE(angle(), AngleFor(0.75f) + kSlack);
}

TEST_F(FightShoot, WaitsForTheBarrelToCrossTheBody) {
    Sweep(-20);
    ASSERT_EQ(Run("shoot body"), "ok");
    EXPECT_GE(angle(), AngleFor(0.4f) - kSlack);
    EXPECT_LE(angle(), AngleFor(-0.4f) + kSlack);
}

TEST_F(FightShoot, AMissWaitsForTheGapBetweenHeadAndBody) {
    Sweep(AngleFor(1.0f));  // starting on the head
    ASSERT_EQ(Run("shoot miss"), "ok");
    EXPECT_GT(angle(), AngleFor(0.75f) - kSlack);
    EXPECT_LT(angle(), AngleFor(0.4f) + kSlack);
}

TEST_F(FightShoot, NotWhileTheInputIsClosedOrTheEnemyIsDead) {
    Sweep(-20);
    c.filter->CanShoot = false;  // a volley is in flight
    EXPECT_EQ(Run("shoot head 3"), "error: timeout");
    c.filter->CanShoot = true;
    enemy->Hp = 0;
    EXPECT_EQ(Run("shoot body 3"), "error: timeout");
}

}  // namespace
