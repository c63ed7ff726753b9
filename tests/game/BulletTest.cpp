// Bullets: what a hero bullet's first contact means by the tag it touched, the pickup's time
// bonus, the second contact, the shrink back to rest, and the enemy bullet's hit on the hero.
#include <algorithm>

#include "HeroFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/core/EnemyController.h"

namespace {

using game::BulletController;

// Drives bullets by hand: Launch puts one in flight, Touch reports a contact to it, and the
// outcome is read from the flags and counters of gun and gp.
class Bullet : public herotest::FightTest {
  protected:
    void SetUp() override {
        FightTest::SetUp();
        gun = Arm(game::GunType::MD34, true);
        enemy = herotest::Asleep(scene, "Enemy")->AddComponent<game::EnemyController>();
        enemy->Hp = 1000;
        hero->Enemy = enemy;
    }
    // A hero bullet of a one-bullet volley, in flight.
    BulletController* Launch(int damage = 10) {
        // Each launch reuses the first bullet of the list, so a test that launches repeatedly has
        // to let the previous one come to rest or switch it off first.
        BulletController* b = gp->ListBulletPlayer[0].get();
        b->Onstart(damage, game::BulletType::PlayerBullet, 1, {0, 0, 0}, {1, 0, 0});
        return b;
    }
    eng::GameObject* Tagged(const char* tag) {
        eng::GameObject* o = scene.CreateObject(std::string("Touched") + tag);
        o->tag = tag;
        return o;
    }
    // Calls the contact handler directly, with no physics step, so its immediate effects can be
    // checked on the next line. Just the touched object is filled in; a handler that read contact
    // points would find none here.
    void Touch(BulletController* b, eng::GameObject* other) {
        eng::Collision2D c;
        c.gameObject = other;
        b->OnCollisionEnter2D(c);
    }
    int Pulses() const {
        // Counts the lines that mention vibration in the whole log so far, so a test compares a
        // count taken before a contact with one taken after it.
        return int(std::count_if(logs.lines.begin(), logs.lines.end(),
                                 [](auto& l) { return l.text.find("震动") != std::string::npos; }));
    }
    game::GunController* gun = nullptr;
    game::EnemyController* enemy = nullptr;
};

TEST_F(Bullet, FirstContactIsResolvedByTheTagItTouched) {
    // Each row holds a tag and what one contact with it must leave behind. EnemyHead, for example,
    // expects a counted bullet with the head flag set and the other three clear, while Untagged
    // expects no count and no flag.
    struct Case {
        const char* tag;
        bool counted, out, ground, body, head;
    } cases[] = {
        {"Wall", true, true, false, false, false},
        {"Ground", true, false, true, false, false},
        {"Enemy", true, false, false, true, false},
        {"EnemyHead", true, false, false, false, true},
        {"BulletPlus", true, false, true, false, false},
        {"Untagged", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // All rows share one gun and one controller, so flags and counters go back to zero before
        // each launch; otherwise the Wall row's OutCamera would still be set when Ground is
        // checked.
        gun->ResetBulletAi();
        gun->BulletDespaw = 0;
        gp->TotalBullet = 0;
        gp->HeadShootMission = 0;
        BulletController* b = Launch();
        EXPECT_EQ(gp->TotalBullet, 1);
        Touch(b, Tagged(c.tag));
        EXPECT_EQ(b->State, game::BulletState::Attacked);
        EXPECT_EQ(gun->BulletDespaw, c.counted ? 1 : 0);
        EXPECT_EQ(gun->OutCamera, c.out);
        EXPECT_EQ(gun->GroundTarget, c.ground);
        EXPECT_EQ(gun->Enemytarget, c.body);
        EXPECT_EQ(gun->EnemyHeadTarget, c.head);
        EXPECT_EQ(gp->HeadShootMission, c.head ? 1 : 0);
        Run(0.2f);  // the shrink ends: the bullet is back at rest, whatever it hit
        // A counted bullet has switched itself off by now. The Untagged one is marked Attacked but
        // stays active, which is why the next line switches it off by hand.
        EXPECT_EQ(b->gameObject().activeSelf(), !c.counted);
        b->gameObject().SetActive(false);
    }
}

TEST_F(Bullet, ACountedBulletShrinksBackToRest) {
    BulletController* b = Launch();
    Touch(b, Tagged("Ground"));
    // Looks twice at one shrink: after 0.05 s the bullet is smaller but still active, and by 0.15
    // s it is off, with its scale back at 0.5 and its velocity at zero, ready for the next launch.
    Run(0.05f);
    EXPECT_LT(b->transform().localScale().x, 0.5f);
    EXPECT_TRUE(b->gameObject().activeSelf());
    Run(0.1f);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(b->State, game::BulletState::None);
    EXPECT_EQ(b->Type, game::BulletType::None);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(b->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(b->Rb->velocity().Length(), 0);
}

TEST_F(Bullet, ASecondContactOnlyVibrates) {
    BulletController* b = Launch();
    Touch(b, Tagged("Ground"));
    int pulses = Pulses();
    // The first contact may log more than one pulse; what is fixed is that the second adds exactly
    // one and leaves flags and counters alone.
    EXPECT_GE(pulses, 1);
    Touch(b, Tagged("EnemyHead"));
    EXPECT_FALSE(gun->EnemyHeadTarget);
    EXPECT_EQ(gun->BulletDespaw, 1);
    EXPECT_EQ(gp->HeadShootMission, 0);
    EXPECT_EQ(Pulses(), pulses + 1);
}

TEST_F(Bullet, AHeadOfADeadEnemyCountsButIsNoHeadshot) {
    // Hp stays at 1000, so it is the state and not the hit points that denies the headshot.
    enemy->DieState = game::EnemyState::Died;
    BulletController* b = Launch();
    Touch(b, Tagged("EnemyHead"));
    EXPECT_EQ(gun->BulletDespaw, 1);
    EXPECT_FALSE(gun->EnemyHeadTarget);
    EXPECT_EQ(gp->HeadShootMission, 0);
}

TEST_F(Bullet, PickupAddsTwoTicksUpToSeven) {
    // From 3 and 5 the full two are added, giving 5 and 7; 6 + 2 would be 8 and stops at 7, and 7
    // stays where it is.
    struct {
        int before, after;
    } cases[] = {{3, 5}, {5, 7}, {6, 7}, {7, 7}};
    for (auto c : cases) {
        // Each case needs a new pickup, because the contact turns the old one's collider off and
        // fades it out.
        eng::GameObject* pickup = eng::Resources::Instantiate("Item/BulletPlus");
        gp->MaxBullet = c.before;
        BulletController* b = Launch();
        Touch(b, pickup);
        EXPECT_EQ(gp->MaxBullet, c.after) << "from " << c.before;
        EXPECT_FALSE(pickup->GetComponent<eng::BoxCollider2D>()->enabled());
        Run(0.3f);
        EXPECT_FALSE(pickup->activeSelf()) << "the pickup fades away";
    }
}

TEST_F(Bullet, TheVolleyCompletesWithItsLastBullet) {
    // The volley size has to be set before OnStart and EventShoot, which put the three bullets in
    // flight.
    gun->TotalBullet = 3;
    gun->ShootType = game::ShootType::ShortGun;
    gun->OnStart();
    gun->EventShoot();
    ASSERT_EQ(gp->TotalBullet, 3);
    Touch(gp->ListBulletPlayer[0].get(), Tagged("Enemy"));
    Touch(gp->ListBulletPlayer[1].get(), Tagged("EnemyHead"));
    EXPECT_EQ(gp->TotalBullet, 3) << "not complete yet";
    // The third contact is on the ground, yet the volley still ends as a headshot, because the
    // flag set by the second bullet is kept.
    Touch(gp->ListBulletPlayer[2].get(), Tagged("Ground"));
    EXPECT_EQ(gp->TotalBullet, 0) << "complete: the outcome ran and reset the count";
    EXPECT_EQ(gp->CountBulletMap, -1);
    EXPECT_TRUE(gun->EnemyHeadTarget);
    EXPECT_FALSE(gun->mySequence.IsActive()) << "a headshot volley waits for its coins";
}

// Through real physics: a bullet fired from the muzzle meets a wall tagged "Wall" on the
// PlayerBullet/Wall layers and completes its volley as a miss.
TEST_F(Bullet, AShotIntoTheEdgeWallIsAMiss) {
    eng::GameObject* wall = scene.CreateObject("BoxCheckOutRight");
    wall->tag = "Wall";
    wall->layer = world.layers().IndexOf("Wall");
    wall->transform().SetPosition({8, 0, 0});
    // The wall is 0.2 wide and 40 high, so its near face stands at x = 7.9 and it reaches from y =
    // -20 to 20, which catches the shot even when the gun is tilted.
    wall->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 40});
    gun->TotalBullet = 1;
    gun->OnStart();
    // Ends the tweens on the gun's transform so that none of them moves the muzzle during the
    // shot.
    eng::tween::Kill(&gun->transform());
    gun->EventShoot();
    Run(0.5f);
    EXPECT_TRUE(gun->OutCamera);
    EXPECT_EQ(gun->BulletDespaw, 1);
    EXPECT_EQ(gp->TotalBullet, 0);
}

TEST_F(Bullet, AnEnemyBulletHitsTheHeroWhateverItTouches) {
    // 20 damage against 5 hit points has to end at 0 and not at -15.
    hero->CountPeotect = 0;
    hero->Hp = 5;
    BulletController* b = gp->ListBulletEnemy[0].get();
    b->Onstart(20, game::BulletType::EnemyBullet, 1, {0, 0, 0}, {-1, 0, 0});
    // For a hero bullet this tag means a miss; here the bullet's type decides, and the hero is hit
    // although the touched object is not the hero.
    Touch(b, Tagged("Ground"));
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(hero->Hp, 0);
    EXPECT_EQ(hero->ĐieState, game::PlayerState::Died);
}

}  // namespace
