// The gun: the sweep, the spray and the burst, the endless rule, and the rule that what the
// player sees is what the bullet does, on either side.
#include <cmath>

#include "HeroFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/Tween.h"

namespace {

using game::GunType;
using game::ShootState;

// These tests drive a gun through its cycle: Arm puts it in the hero's hand, OnStart shows the aim
// line and starts the sweep, EventShoot fires, and Run or Frames lets time pass. Shots are
// observed through gp->ListBulletPlayer, where an active entry is a bullet in flight. The game
// mode must be set before the gun loads its data, and direct changes to the gun's fields come
// after Arm.
class Gun : public herotest::FightTest {};

// Reads the physics body's velocity, so the tests compare the real flight and not the gun's
// intent.
eng::Vec2 Velocity(const game::BulletController* b) {
    return b->Rb->velocity();
}

// Three seconds up and three back; the pose at 7.5 s repeats the one at 1.5 s, which proves that
// the sweep loops.
TEST_F(Gun, SweepsFromZeroToMinusFortyAndBackInSixSeconds) {
    game::GunController* gun = Arm(GunType::MD34, true);
    ASSERT_NE(gun, nullptr);
    gun->OnStart();
    EXPECT_TRUE(gun->Lr->enabled());
    EXPECT_FLOAT_EQ(gun->Lr->startWidth, 0.05f);
    struct {
        float at, angle;
    } poses[] = {{1.5f, -20}, {3, -40}, {4.5f, -20}, {6, 0}, {7.5f, -20}};
    float now = 0;
    for (auto p : poses) {
        // Run takes a duration, so the time already played is subtracted: 1.5 s for each of these
        // poses.
        Run(p.at - now);
        now = p.at;
        // The sweep averages 40 degrees in 3 s, about 0.22 a frame at 60 frames a second, so half
        // a degree forgives roughly two frames.
        EXPECT_NEAR(gun->transform().localRotation(), p.angle, 0.5f) << "at " << p.at << " s";
    }
}

TEST_F(Gun, SprayOfFiveLeavesInOneFrameFannedByItsOffsets) {
    game::GunController* gun = Arm(GunType::FN01, false);
    ASSERT_EQ(gun->TotalBullet, 5);
    ASSERT_EQ(gun->ShootType, game::ShootType::ShortGun);
    gun->OnStart();
    // Lets the barrel leave level, so the fan is measured around a tilted direction.
    Run(1);
    eng::Vec2 barrel = gun->BarrelDirection();
    gun->EventShoot();

    EXPECT_EQ(gun->State, ShootState::ShootComplete);
    EXPECT_TRUE(gun->ShotComplete);
    EXPECT_FALSE(gun->Lr->enabled());
    EXPECT_EQ(gp->TotalBullet, 5);
    const float dy[] = {0, 0.05f, -0.05f, -0.1f, 0.1f};
    for (int i = 0; i < 5; ++i) {
        auto* b = gp->ListBulletPlayer[size_t(i)].get();
        EXPECT_TRUE(b->gameObject().activeSelf()) << i;
        EXPECT_EQ(b->Type, game::BulletType::PlayerBullet);
        // Dividing by the speed of 50 leaves the unit barrel direction plus the pellet's offset.
        // The offset is added to y alone and the sum is not normalised again: the fourth pellet
        // has the barrel's x and a y lower by 0.1, which is 5 units a second.
        eng::Vec2 v = Velocity(b) * (1.0f / 50);
        EXPECT_NEAR(v.x, barrel.x, 1e-4f) << i;
        EXPECT_NEAR(v.y - barrel.y, dy[i], 1e-4f) << i;
    }
    EXPECT_FALSE(gp->ListBulletPlayer[5]->gameObject().activeSelf());
    // The gun holds the angle it fired at: the sweep is over until the next landing.
    float held = gun->transform().localRotation();
    Run(1);
    EXPECT_FLOAT_EQ(gun->transform().localRotation(), held);
    // A second trigger during the volley is refused.
    gun->EventShoot();
    EXPECT_FALSE(gp->ListBulletPlayer[5]->gameObject().activeSelf());
}

TEST_F(Gun, BurstOfSixAtShotSpeedPointTwoFiresItsLastBulletOneSecondAfterTheFirst) {
    game::GunController* gun = Arm(GunType::M4A1, true);
    // Overrides the armed gun's own numbers. Six bullets have five gaps, and 5 x 0.2 s gives the
    // one second checked below.
    gun->TotalBullet = 6;
    gun->ShotSpeed = 0.2f;
    gun->OnStart();
    gun->EventShoot();
    EXPECT_EQ(gun->State, ShootState::Shooting);
    // -1 marks a bullet not yet seen; the first is taken to leave at the trigger, time 0.
    std::vector<float> launched(6, -1);
    launched[0] = 0;
    float t = 0;
    // 90 frames are 1.5 s, half a second beyond the last launch, so a seventh bullet would have
    // time to show.
    for (int frame = 1; frame <= 90; ++frame) {
        Frames(1);
        t = frame / 60.0f;
        for (size_t i = 0; i < 6; ++i)
            if (launched[i] < 0 && gp->ListBulletPlayer[i]->gameObject().activeSelf())
                launched[i] = t;
    }
    // Launches are only noticed at frame ends, 1/60 s apart, so the tolerance is slightly more
    // than one frame.
    for (size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(launched[i] - launched[i - 1], 0.2f, 0.02f) << i;
    EXPECT_NEAR(launched[5] - launched[0], 1.0f, 0.02f);
    EXPECT_FALSE(gp->ListBulletPlayer[6]->gameObject().activeSelf());
    EXPECT_EQ(gun->State, ShootState::ShootComplete);
    EXPECT_FLOAT_EQ(gun->SpeedLocal, 0.2f);
}

TEST_F(Gun, EndlessMakesEveryGunABurstOfOneAtDamageFifteen) {
    gp->GameMode = game::GameMode::Endless;
    for (GunType type : {GunType::FN01, GunType::M4A1, GunType::SN01}) {
        game::GunController* gun = Arm(type, true);
        EXPECT_EQ(gun->ShootType, game::ShootType::MachineGun) << game::EnumName(type);
        EXPECT_EQ(gun->TotalBullet, 1);
        EXPECT_EQ(gun->Damage, 15);
        EXPECT_FLOAT_EQ(gun->ShotSpeed, 0.2f);
    }
    // Back in level mode the spray is a spray again: the template's own type was remembered.
    gp->GameMode = game::GameMode::Level;
    // The hero still holds SN01, the last gun armed in the loop; reloading is what applies the
    // changed mode.
    hero->Gun->LoadData(true);
    EXPECT_EQ(hero->Gun->ShootType, game::ShootType::MachineGun);  // SN01 is a rifle burst
    game::GunController* spray = Arm(GunType::FN01, true);
    EXPECT_EQ(spray->ShootType, game::ShootType::ShortGun);
    EXPECT_EQ(spray->TotalBullet, 5);

    gp->GameMode = game::GameMode::Endless;
    spray->LoadData(true);
    spray->OnStart();
    spray->EventShoot();
    EXPECT_EQ(Flying(gp->ListBulletPlayer).size(), 1u);
    // Longer than the 0.2 s between shots, so a second bullet of the burst would be flying by now.
    Run(0.3f);
    EXPECT_EQ(Flying(gp->ListBulletPlayer).size(), 1u);
    EXPECT_EQ(spray->State, ShootState::ShootComplete);
}

// The aim line starts at the drawn muzzle and runs along the drawn barrel; bullets follow it.
TEST_F(Gun, LineBarrelAndBulletsAgreeOnBothSides) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "hero on a left ground, facing right" : "hero facing left");
        game::GunController* gun = Arm(GunType::FN01, right, {right ? -2.5f : 2.5f, -3, 0});
        gun->OnStart();
        // Stops the sweep's tween, which would otherwise turn the gun away from the pose set next.
        eng::tween::Kill(&gun->transform());
        gun->transform().SetLocalRotation(-25);  // a sweep pose
        // One frame lets the aim line follow the new pose before its points are read.
        Frames(1);

        eng::Vec2 anchor;
        ASSERT_TRUE(gun->sp->sprite()->Anchor("muzzle", anchor));
        const eng::Transform& g = gun->transform();
        eng::Vec2 tip = g.TransformPoint(anchor);
        // The barrel is drawn towards local -x. Sending two points through the transform carries
        // the hero's mirroring into the direction, and normalising removes any scale.
        eng::Vec2 drawn = (g.TransformPoint(anchor + eng::Vec2{-1, 0}) - tip).Normalized();
        eng::Vec3 p0 = gun->Lr->GetPosition(0), p1 = gun->Lr->GetPosition(1);
        EXPECT_NEAR(p0.x, tip.x, 1e-4f);
        EXPECT_NEAR(p0.y, tip.y, 1e-4f);
        eng::Vec2 line = (eng::Vec2{p1.x, p1.y} - eng::Vec2{p0.x, p0.y});
        EXPECT_NEAR(line.Length(), 18, 1e-3f);
        line = line.Normalized();
        EXPECT_NEAR(line.x, drawn.x, 1e-4f);
        EXPECT_NEAR(line.y, drawn.y, 1e-4f);
        EXPECT_EQ(line.x > 0, right) << "the line leaves on the side the hero faces";
        EXPECT_GT(line.y, 0) << "the sweep lifts the barrel on both sides";

        gun->EventShoot();
        game::BulletController* centre = gp->ListBulletPlayer[0].get();
        // Six frames are 0.1 s, about 5 units at speed 50, well past the one unit required below.
        Frames(6);
        eng::Vec3 at = centre->transform().position();
        eng::Vec2 off = eng::Vec2{at.x, at.y} - tip;
        // With `line` of unit length, this cross product is the pellet's signed distance from the
        // aim line: a line of (1, 0) and an offset of (5, 0.2) give -0.2. The dot product further
        // down is the distance travelled along it.
        float across = off.x * line.y - off.y * line.x;
        EXPECT_NEAR(across, 0, 0.01f) << "the centre pellet rides the aim line";
        EXPECT_GT(off.x * line.x + off.y * line.y, 1.0f) << "and has left the muzzle along it";
        // Puts the volley away so that on the second side entry 0 is again the centre pellet.
        for (auto& b : gp->ListBulletPlayer)
            b->gameObject().SetActive(false);
    }
}

}  // namespace
