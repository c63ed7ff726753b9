// The enemy grounds' furniture in a running game: turrets fire once per ground start and their
// bullet hurts the enemy, cars carry the enemy at the ground's pace, time pickups add to the shot
// timer. Hero bullets are launched at a hazard as the gun launches them, so the contacts are the
// physics engine's own.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BulletController.h"
#include "game/core/Car.h"
#include "game/core/Ground.h"
#include "game/core/MapGun.h"
#include "tests/game/FightFixture.h"

namespace {

using game::ShootState;

class Hazards : public fighttest::Driven {
  protected:
    game::Ground& EnemyGround() { return *play().GroundEnemy; }
    // The middle of an object's first box collider, in the world.
    static eng::Vec3 Centre(eng::GameObject& o) {
        auto* box = o.GetComponent<eng::BoxCollider2D>();
        eng::Vec2 c = o.transform().TransformPoint(box ? box->offset() : eng::Vec2{});
        return {c.x, c.y, 0};
    }
    // `count` hero bullets of one volley, launched from a little way off straight at `target`.
    void Volley(eng::Vec3 target, int count, int damage = 10) {
        eng::Vec3 from{target.x - 1.2f, target.y - 0.4f, 0};
        eng::Vec3 d = target - from;
        float n = std::hypot(d.x, d.y);
        for (int i = 0; i < count; ++i)
            play().ListBulletPlayer[size_t(i)]->Onstart(damage, game::BulletType::PlayerBullet,
                                                        count, from, {d.x / n, d.y / n, 0});
    }
};

// On the right-hand ground and on its mirror image on the left.
TEST_F(Hazards, ATurretHitTwiceInOneVolleyFiresOnceAndItsBulletHurtsTheEnemy) {
    ASSERT_TRUE(Begin("start level 7"));  // still turrets aimed at the landing spot
    for (const char* side : {"right", "left"}) {
        SCOPED_TRACE(side);
        ASSERT_FALSE(EnemyGround().ListMapGun.empty());
        game::MapGun& turret = *EnemyGround().ListMapGun[0];
        ASSERT_EQ(turret.State, ShootState::None);
        game::EnemyController* target = enemy();
        int hp = target->Hp;
        bool heroLeft = hero().transform().position().x < 0;
        Volley(Centre(turret.gameObject()), 2);
        int launched[3] = {};
        bool hurt = WaitFor([&](const Json&) { return target->Hp < hp; }, 2,
                            [&](const Json&) {
                                for (int i = 0; i < 3; ++i)
                                    if (play().BulletGunMap[size_t(i)]->gameObject().activeSelf())
                                        launched[i] += 1;
                            });
        EXPECT_TRUE(hurt) << "the turret's bullet reaches the enemy";
        EXPECT_EQ(turret.State, ShootState::ShootComplete);
        EXPECT_GT(launched[0], 0) << "the turret fired";
        EXPECT_EQ(launched[1], 0) << "the second hit fired nothing";
        if (std::string(side) == "left") break;
        // On to the next ground, across the battlefield.
        if (target->Hp > 0) {
            ASSERT_EQ(Run("shoot head"), "ok head");
        }
        ASSERT_TRUE(WaitFor(
            [&](const Json& s) {
                return Ready(s) && (hero().transform().position().x < 0) != heroLeft;
            },
            15));
    }
}

TEST_F(Hazards, AGroundThatStartsAgainReArmsItsTurret) {
    ASSERT_TRUE(Begin("start level 7"));
    game::Ground& ground = EnemyGround();
    game::MapGun& turret = *ground.ListMapGun[0];
    play().CountBulletMap = 0;
    turret.Shoot(10, 0);
    ASSERT_EQ(turret.State, ShootState::ShootComplete);
    turret.Shoot(10, 0);  // a spent turret stays spent until its ground starts again
    ASSERT_EQ(turret.State, ShootState::ShootComplete);
    ground.OnStart();
    EXPECT_EQ(turret.State, ShootState::None);
}

TEST_F(Hazards, ACarWithoutItsOwnSpeedTakesTheGroundsPaceAndCarriesTheEnemy) {
    ASSERT_TRUE(Begin("start level 19"));  // the first car
    game::Ground& ground = EnemyGround();
    ASSERT_EQ(ground.AiType, game::GroundAiType::CarMove);
    game::Car& car = *ground.ListCar[0];
    // After the entry hop the enemy stands on the car and the car drives.
    ASSERT_TRUE(WaitFor([&](const Json&) { return car.Speed > 0; }, 3));
    EXPECT_FLOAT_EQ(car.Speed, ground.timeMOve);
    EXPECT_EQ(enemy()->transform().parent(), &car.transform()) << "the enemy rides the car";
    // One leg, waypoint to waypoint, takes Speed seconds (then a quarter second's rest).
    float a = ground.ListPosAiMove[0]->position().x, b = ground.ListPosAiMove[1]->position().x;
    auto at = [&](float x) { return std::fabs(car.transform().position().x - x) < 1e-3f; };
    ASSERT_TRUE(WaitFor([&](const Json&) { return at(a); }, 4));
    ASSERT_TRUE(WaitFor([&](const Json&) { return !at(a); }, 2));
    int frames = 0;
    float offset = enemy()->transform().position().x - car.transform().position().x;
    ASSERT_TRUE(WaitFor([&](const Json&) { return at(b); }, 4,
                        [&](const Json&) {
                            ++frames;
                            EXPECT_NEAR(
                                enemy()->transform().position().x - car.transform().position().x,
                                offset, 1e-3f);
                        }));
    EXPECT_NEAR(frames / 60.0f, ground.timeMOve, 2.5f / 60);
}

// A pickup adds two to the shot timer, seven at most.
class Pickups : public Hazards, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Pickups, AddTwoUpToSeven) {
    ASSERT_TRUE(Begin("start level 4"));  // the first pickup
    eng::GameObject* pickup = nullptr;
    for (eng::Transform* c : EnemyGround().ParentPost->children())
        if (c->gameObject().name == "BulletPlus") pickup = &c->gameObject();
    ASSERT_NE(pickup, nullptr);
    eng::tween::Pause(&play().gameObject());  // the shot timer holds still: no tick mixes in
    play().MaxBullet = GetParam().first;
    Volley(Centre(*pickup), 1);
    auto* box = pickup->GetComponent<eng::BoxCollider2D>();
    ASSERT_TRUE(WaitFor([&](const Json&) { return !box->enabled(); }, 1)) << "the pickup is taken";
    EXPECT_EQ(play().MaxBullet, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(ShotTimer, Pickups,
                         ::testing::Values(std::pair{3, 5}, std::pair{6, 7}, std::pair{7, 7}));

}  // namespace
