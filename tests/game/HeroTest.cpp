// The hero: the jump onto its ground, the enemy's volley with and without a protection, the
// death fall, revival, and the refused second trigger.
#include "HeroFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/core/EnemyController.h"
#include "game/core/Ground.h"

namespace {

using game::PlayerState;

// Adds the enemy side that the fixture leaves open: an enemy whose fields are set by hand, plus
// helpers for grounds and for the enemy's gun. Time passes only through Run, so the waits in the
// tests are sums of flight, camera and jump times.
class Hero : public herotest::FightTest {
  protected:
    void SetUp() override {
        FightTest::SetUp();
        enemy = herotest::Asleep(scene, "Enemy")->AddComponent<game::EnemyController>();
        enemy->Hp = 1000;
        enemy->FaceDirection = game::FaceDirection::Left;
        hero->Enemy = enemy;
    }
    // A ground at `at` whose landing point is 1.3 above it.
    game::Ground* MakeGround(const char* name, eng::Vec3 at, game::GroundDirection side) {
        // The landing point is a child of the ground, so its world position follows from the
        // ground's: a ground at y -4 is landed on at y -2.7.
        eng::GameObject* o = herotest::Asleep(scene, name);
        o->transform().SetPosition(at);
        auto* g = o->AddComponent<game::Ground>();
        g->Direction = side;
        eng::GameObject* centre = scene.CreateObject("PostPlayerCenter", &o->transform());
        centre->transform().SetLocalPosition({0, 1.3f, 0});
        g->PostPlayerCenter = &centre->transform();
        return g;
    }
    // The enemy's gun at `at`, drawn barrel pointing left, firing bursts of `bullets`.
    game::GunController* EnemyGun(eng::Vec3 at, int bullets) {
        eng::GameObject* o = eng::Resources::Instantiate("Gun/M4A1");
        o->transform().SetPosition(at);
        o->SetActive(true);
        auto* gun = o->GetComponent<game::GunController>();
        // The owner is set before LoadData runs, and the burst size after it, so that the count
        // the test asked for is the one that stands whatever LoadData fills in.
        gun->gunOff = game::GunOff::Enemy;
        gun->LoadData(false);
        gun->TotalBullet = bullets;
        enemy->Gun = gun;
        return gun;
    }
    game::EnemyController* enemy = nullptr;
};

TEST_F(Hero, JumpsOntoItsGroundFacingItsSideAndStartsTheGun) {
    gp->Screen169 = false;
    Arm(game::GunType::FN01, false, {-3, -2, 0});
    game::Ground* ground = MakeGround("HeroGround", {-2.5f, -4, 0}, game::GroundDirection::Left);
    gp->GroundPlayer = ground;
    // Starts below the full count, so the 7 expected after landing shows that the jump refilled
    // it.
    gp->MaxBullet = 2;
    int missions = gp->GroundMission;
    hero->OnStart(false);
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, -0.9f)
        << "a left ground turns the hero right";
    EXPECT_FLOAT_EQ(hero->transform().localScale().y, 0.9f);
    // Roughly the middle of the jump. The landing point is at y -2.7, so the hero has to be above
    // 0.3, which is also well over its start at -2. The two runs together make 0.85 s, the time
    // the other tests allow for a jump too.
    Run(0.4f);
    EXPECT_GT(hero->transform().position().y, -2.7f + 3) << "the arc is high";
    Run(0.45f);
    eng::Vec3 at = hero->transform().position(), centre = ground->PostPlayerCenter->position();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.y, centre.y, 1e-3f);
    EXPECT_EQ(hero->transform().parent(), &ground->transform());
    EXPECT_EQ(gp->MaxBullet, 7);
    EXPECT_EQ(gp->GroundMission, missions + 1);
    EXPECT_TRUE(hero->Gun->StartRayCast);
    EXPECT_TRUE(hero->Gun->Lr->enabled());
    Run(1.5f);
    EXPECT_NEAR(hero->Gun->transform().localRotation(), -20, 1) << "the sweep runs";
}

TEST_F(Hero, AnUnprotectedHeroDiesFromTheFirstBulletAndFalls) {
    Arm(game::GunType::MD34, true, {-2, 0, 0});
    // Equal to what one bullet is expected to take here, so the first hit ends at exactly 0.
    hero->Hp = 5;
    EnemyGun({4, 0, 0}, 5)->EventShoot();
    Run(0.18f);  // six units at 50 a second: the first bullet only
    // Died has to be read now: once the fall is over the state is back to None and the hero object
    // is switched off, as the last checks show.
    EXPECT_EQ(hero->ĐieState, PlayerState::Died);
    EXPECT_EQ(hero->Hp, 0);
    EXPECT_EQ(gp->GameState, game::GameState::EndGame);
    Run(0.3f);
    EXPECT_EQ(hero->CountBullet, 1) << "later bullets of the volley are ignored";
    Run(0.4f);
    EXPECT_FALSE(hero->gameObject().activeSelf());
    EXPECT_EQ(hero->ĐieState, PlayerState::None);
    // The fall may end at either of two x values, so both are accepted; the y is fixed.
    eng::Vec3 fell = hero->posJumpOnDie;
    EXPECT_TRUE(fell.x == -12 || fell.x == -13) << fell.x << ": away from a left-facing enemy";
    EXPECT_FLOAT_EQ(fell.y, -5);
}

TEST_F(Hero, OneProtectionAbsorbsAThreeBulletVolleyAndTheHeroJumpsOn) {
    Arm(game::GunType::MD34, true, {-2, 0, 0});
    hero->CountPeotect = 1;
    hero->Hp = 5;
    // Both grounds are needed: surviving the volley makes the enemy's ground the hero's, and the
    // hero then jumps onto its landing point.
    gp->GroundPlayer = MakeGround("HeroGround", {-2, -1.3f, 0}, game::GroundDirection::Left);
    game::Ground* enemyGround =
        MakeGround("EnemyGround", {3, -1.3f, 0}, game::GroundDirection::Right);
    gp->GroundEnemy = enemyGround;
    EnemyGun({4, 0, 0}, 3)->EventShoot();
    // The first bullet needs 6 / 50 = 0.12 s, so at 0.15 s one has arrived. The protection is
    // spent when the third and last bullet of the volley lands, not on the first contact, which is
    // why it still reads 1 here.
    Run(0.15f);
    EXPECT_EQ(hero->CountBullet, 1);
    EXPECT_EQ(hero->CountPeotect, 1) << "the first bullets only count";
    EXPECT_EQ(hero->TakedDampState, PlayerState::None);
    Run(0.2f);
    EXPECT_EQ(hero->CountBullet, 3);
    EXPECT_EQ(hero->CountPeotect, 0);
    EXPECT_EQ(hero->TakedDampState, PlayerState::takedDamp);
    EXPECT_NE(hero->ĐieState, PlayerState::Died);
    EXPECT_EQ(gp->GroundPlayer.get(), enemyGround) << "the enemy's ground is the hero's now";
    Run(0.8f + 0.85f);  // the camera's zoom out and back, then the jump
    eng::Vec3 at = hero->transform().position(), centre = enemyGround->PostPlayerCenter->position();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.y, centre.y, 1e-3f);
}

// A miss: the camera's 0.5 + 0.25 + 0.45 s, then the enemy turns its drawn barrel onto the
// hero's gun and its bullet flies there.
TEST_F(Hero, AMissBringsReturnFireAlongTheEnemysBarrel) {
    game::GunController* gun = Arm(game::GunType::MD34, true, {-3, -2, 0});
    // With a volley of one, a single contact settles the shot as a miss. It is set after Arm,
    // which loads the gun.
    gun->TotalBullet = 1;
    game::GunController* theirs = EnemyGun({4, 1, 0}, 1);
    gun->OnStart();
    gun->EventShoot();
    game::BulletController* shot = gp->ListBulletPlayer[0].get();
    eng::GameObject* ground = scene.CreateObject("Island");
    ground->tag = "Ground";
    // The contact is built by hand and passed straight to the bullet's handler, so the miss does
    // not depend on aim or flight time. The tag is what marks the object as ground.
    eng::Collision2D touch;
    touch.gameObject = ground;
    shot->OnCollisionEnter2D(touch);
    ASSERT_TRUE(gun->GroundTarget);
    // The camera's moves add up to 1.2 s: at 1.15 s the enemy must still be idle, and at 1.3 s it
    // must have fired.
    Run(1.15f);
    EXPECT_EQ(theirs->State, game::ShootState::None) << "still the camera's move";
    Run(0.15f);
    EXPECT_NE(theirs->State, game::ShootState::None);
    game::BulletController* back = gp->ListBulletEnemy[0].get();
    ASSERT_TRUE(back->gameObject().activeSelf());
    eng::Vec2 v = back->Rb->velocity().Normalized();
    eng::Vec3 from = theirs->transform().position(), to = gun->transform().position();
    eng::Vec2 aim = eng::Vec2{to.x - from.x, to.y - from.y}.Normalized();
    // Both vectors have length one, so the sum is the cosine of the angle between them; above 0.99
    // means within about eight degrees.
    EXPECT_GT(v.x * aim.x + v.y * aim.y, 0.99f) << "the bullet heads for the hero's gun";
}

TEST_F(Hero, ASecondTriggerDuringAVolleyDoesNothing) {
    game::GunController* gun = Arm(game::GunType::M4A1, true);
    gun->OnStart();
    hero->Shoot();
    ASSERT_EQ(gun->State, game::ShootState::Shooting);
    // A marker value set between the two triggers: if the second one started a volley and touched
    // the counter, the 4 would be gone.
    gp->CountBulletMap = 4;
    hero->Shoot();
    EXPECT_EQ(gp->CountBulletMap, 4);
}

TEST_F(Hero, RevivalPlacesTheHeroBesideItsNewGroundAndJumpsIn) {
    Arm(game::GunType::MD34, true);
    // Together with the next two lines this rebuilds the state a finished death fall leaves: state
    // None, the hero object off and the game at EndGame.
    hero->ĐieState = PlayerState::None;
    hero->gameObject().SetActive(false);
    gp->GameState = game::GameState::EndGame;
    gp->GroundPlayer = MakeGround("Old", {-3, -2, 0}, game::GroundDirection::Left);
    game::Ground* next = MakeGround("Next", {3, -2, 0}, game::GroundDirection::Right);
    gp->GroundEnemy = next;
    hero->Revival();
    EXPECT_EQ(gp->GameState, game::GameState::Running);
    EXPECT_TRUE(hero->gameObject().activeSelf());
    EXPECT_EQ(hero->Hp, data->PlayerData->DataDefault.Hp[0].Hp);
    EXPECT_EQ(gp->GroundPlayer.get(), next);
    // Checked before any time runs, so Revival has to place the camera at once. It goes to the new
    // ground's x and keeps its depth of -10.
    eng::Vec3 cam = gp->CameraTf->position();
    EXPECT_FLOAT_EQ(cam.x, 3);
    EXPECT_FLOAT_EQ(cam.y, 2);
    EXPECT_FLOAT_EQ(cam.z, -10);
    Run(0.85f);
    eng::Vec3 at = hero->transform().position(), centre = next->PostPlayerCenter->position();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
}

}  // namespace
