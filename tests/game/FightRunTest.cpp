// Whole stretches of play through the driver, in the real game scene, with a record past the
// tutorial unless a test is about it: the first tap, head and body hits, misses and the shot
// timer, protection, the boss in both modes, taps that must not count, and the tutorial's level.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using Json = nlohmann::ordered_json;

bool Side(const Json& person) {
    return person["x"].get<float>() > 0;
}

using FightRun = Driven;

TEST_F(FightRun, TheFirstTapBringsTheFirstEnemyGroundAndOpensFiring) {
    ASSERT_TRUE(Begin()) << State().dump();
    Json s = State();
    EXPECT_EQ(s["input"]["TabtoStart"], true);
    EXPECT_EQ(s["grounds"], 2);
    // The camera rests above the enemy ground, at the zoom it had before the tap.
    game::Ground* enemyGround = play().GroundEnemy.get();
    ASSERT_NE(enemyGround, nullptr);
    eng::Vec3 g = enemyGround->transform().position();
    EXPECT_FLOAT_EQ(s["camera"]["x"].get<float>(), g.x);
    EXPECT_FLOAT_EQ(s["camera"]["y"].get<float>(), g.y + 4);
    EXPECT_EQ(s["camera"]["size"].get<float>(), 9.6f);
    // Both people stand inside the view (10.8 wide at rest), with room for their backs.
    for (const char* who : {"hero", "enemy"})
        EXPECT_LT(std::fabs(s[who]["x"].get<float>() - g.x), 4.8f) << who;
    EXPECT_EQ(s["screens"].dump().find("\"UiHome\""), std::string::npos);
}

TEST_F(FightRun, AHeadshotKillsCreditsTenCoinsOneByOneAndTheHeroJumpsOn) {
    ASSERT_TRUE(Begin());
    int coins = State()["record"]["Coin"];
    int xcoin = State()["XCoin"];
    bool heroRight = Side(State()["hero"]);
    ASSERT_EQ(Run("shoot head"), "ok head");
    int steps = 0, last = coins;
    ASSERT_TRUE(WaitFor([&](const Json& s) { return s["record"]["Coin"] == coins + 10 * xcoin; },
                        10,
                        [&](const Json& s) {
                            int c = s["record"]["Coin"];
                            if (c != last) {
                                ++steps;
                                EXPECT_EQ((c - last) % xcoin, 0);
                                last = c;
                            }
                        }));
    // Coins arrive over random times, two may land in one frame: the credits come coin by
    // coin, not as one lump.
    EXPECT_GE(steps, 6) << "one credit per arriving coin";
    EXPECT_EQ(State()["CountEnemy"], 1);
    EXPECT_EQ(State()["TotalHeadShoot"], 1);
    ASSERT_TRUE(WaitForAim());
    EXPECT_NE(Side(State()["hero"]), heroRight) << "the hero took the enemy's ground";
}

TEST_F(FightRun, ABodyHitThatDoesNotKillSendsTheHeroAcrossAndTheEnemyOn) {
    ASSERT_TRUE(Begin("start level 12"));  // enemies there outlast a body hit
    hero().Gun->TotalBullet = 1;           // one pellet: no neighbour strays into the head
    Json before = State();
    int hp = before["enemy"]["Hp"];
    game::EnemyController* first = enemy();
    ASSERT_EQ(Run("shoot body"), "ok body");
    ASSERT_TRUE(WaitFor([&](const Json& s) { return s["enemy"]["Hp"] < hp; }, 2));
    ASSERT_TRUE(WaitForAim());
    Json after = State();
    EXPECT_EQ(enemy(), first) << "the same enemy, hurt, waits on the next ground";
    EXPECT_GT(after["enemy"]["Hp"], 0);
    EXPECT_EQ(after["CountEnemy"], 0);
    EXPECT_NE(Side(after["hero"]), Side(before["hero"]));
    EXPECT_NE(Side(after["enemy"]), Side(before["enemy"]));
    EXPECT_EQ(after["record"]["Coin"], before["record"]["Coin"]);
}

// A miss, or no shot before the timer runs out: the enemy fires back and the hero dies; the run
// rests in EndGame under the end screen, whose home button leads home.
void LoseTheRun(Driven& t, bool byTimer) {
    ASSERT_TRUE(t.Begin());
    t.hero().Gun->TotalBullet = 1;
    if (!byTimer) {
        ASSERT_EQ(t.Run("shoot miss"), "ok miss");
    }
    ASSERT_TRUE(t.WaitFor([](const Json& s) { return s["GameState"] == "EndGame"; }, 15));
    EXPECT_EQ(t.State()["hero"]["DieState"], "Died");
    // The revival offer comes up; declined, the run rests in EndGame.
    ASSERT_TRUE(t.WaitFor([&](const Json&) { return t.Run("click ButtonNoThanks") == "ok"; }, 6));
    t.app.RunFrames(120);
    EXPECT_EQ(t.State()["GameState"], "EndGame");
    ASSERT_EQ(t.LeaveEndGame(), "ok");
    ASSERT_TRUE(t.WaitFor([](const Json& s) { return s["GameState"] == "Idle"; }, 3));
    EXPECT_EQ(t.State()["grounds"], 0);
}

TEST_F(FightRun, AMissBringsReturnFireThatKillsAnUnprotectedHero) {
    LoseTheRun(*this, false);
}

TEST_F(FightRun, SoDoesTheShotTimerRunningOut) {
    LoseTheRun(*this, true);
}

TEST_F(FightRun, GoingHomeMidFallStartsTheNextRunWithAHeroAlive) {
    ASSERT_TRUE(Begin());
    hero().Gun->TotalBullet = 1;
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"]["DieState"] == "Died"; }, 8));
    // Quick presses: the first starts the fade home, the others must not restart it.
    ASSERT_EQ(Run("click HomeUiButton"), "ok");
    for (int i = 0; i < 3; ++i) {
        app.RunFrames(5);
        Run("click HomeUiButton");
    }
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Idle"; }, 2));
    EXPECT_EQ(State()["hero"]["DieState"], "None");
    ASSERT_TRUE(Begin());
    hero().Gun->TotalBullet = 1;
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    EXPECT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "EndGame"; }, 15))
        << "the enemy's fire kills him again";
}

TEST_F(FightRun, AProtectedHeroAbsorbsTheVolleyAndAdvances) {
    ASSERT_TRUE(Begin());
    hero().CountPeotect = 1;
    hero().Gun->TotalBullet = 1;  // the spray's neighbours would not all miss
    bool heroRight = Side(State()["hero"]);
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"]["CountPeotect"] == 0; }, 8))
        << State().dump();
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(State()["GameState"], "Running");
    EXPECT_NE(Side(State()["hero"]), heroRight);
}

TEST_F(FightRun, TheThirdKillPlaysTheBannerOnceAndTheBossDiesIntoEndGameBeforeItsFall) {
    ASSERT_TRUE(Begin());
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["CountEnemy"] == 3; }));
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(State()["enemy"]["Type"], "Boss");
    EXPECT_EQ(Lamps(), 1);
    // Head shots until the boss goes down; the run ends while it still stands on its ground.
    float groundY = 0;
    bool ended = false, endedStanding = false;
    for (int shot = 0; shot < 10 && !ended; ++shot) {
        ASSERT_TRUE(WaitForAim(15)) << State().dump();
        groundY = State()["enemy"]["y"];
        ASSERT_EQ(Run("shoot head"), "ok head");
        WaitFor(
            [](const Json& s) {
                return s["GameState"] == "EndGame" ||
                       (s["input"]["CanShoot"] == true && s["hero"]["GunState"] == "None");
            },
            8,
            [&](const Json& s) {
                if (!ended && s["GameState"] == "EndGame") {
                    ended = true;
                    endedStanding = std::fabs(s["enemy"]["y"].get<float>() - groundY) < 1;
                }
            });
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(endedStanding);
    EXPECT_EQ(State()["hero"]["DieState"], "None");
    EXPECT_EQ(Lamps(), 1);
}

TEST_F(FightRun, EndlessBossesFollowEachOtherWithThirtyMoreHitPoints) {
    ASSERT_TRUE(Begin("start endless"));
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["Bosslife"] == true; }));
    ASSERT_TRUE(WaitForAim());
    int firstBoss = State()["enemy"]["Hp"];
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["CountBossEndLess"] == 2; }))
        << State().dump();
    Json s = State();
    EXPECT_EQ(s["CountEnemy"], 0);
    EXPECT_EQ(s["GameState"], "Running");
    // The item picker comes after each endless boss; one offer taken, the run goes on.
    ASSERT_TRUE(WaitFor([&](const Json&) { return Run("click ButtonItem1") == "ok"; }, 3));
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["Bosslife"] == true; }))
        << State().dump();
    ASSERT_TRUE(WaitForAim());
    EXPECT_EQ(State()["enemy"]["Hp"], firstBoss + 30);
    EXPECT_EQ(Lamps(), 2);
}

TEST_F(FightRun, TapsDuringAVolleyAndBeforeTheNextLandingAreNotShots) {
    ASSERT_FALSE(Begin("tap")) << "a tap at home starts nothing";
    EXPECT_EQ(State()["GameState"], "Idle");
    ASSERT_TRUE(Begin());
    ASSERT_EQ(Run("shoot body"), "ok body");
    int launched = 0, frame = 0;
    game::GunController* gun = hero().Gun.get();
    // Tap every few frames from the shot to the next enemy's landing: one volley only.
    WaitFor(Ready, 10, [&](const Json& s) {
        if (!Ready(s) && ++frame % 4 == 0) Run("tap");
        launched = play().BulletMission;
    });
    EXPECT_EQ(launched, gun->TotalBullet);
}

// A fresh record plays its first level through the tutorial's fixed aims, on a 16:9 screen and on
// a taller one whose grounds and hero are scaled to 0.9.
class TutorialRun : public Driven, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    TutorialRun() : Driven(GetParam().first, GetParam().second) {}
    void SetUp() override {
        Driven::SetUp();
        record().GameSetting.TutorialCOmplete = false;
    }
};

TEST_P(TutorialRun, TheFirstLevelCompletesThroughTheTutorialAims) {
    ASSERT_TRUE(Begin());
    EXPECT_TRUE(play().InputFilter->isTips);
    for (int stretch = 1; stretch <= 2; ++stretch) {
        SCOPED_TRACE(stretch);
        ASSERT_TRUE(WaitForAim());
        // The tutorial turns the gun onto the head (0.5 s) and holds it: the player taps.
        Run("wait 0.6");
        ASSERT_EQ(Run("tap"), "ok");
        ASSERT_TRUE(WaitFor([&](const Json& s) { return s["CountEnemy"] == stretch; }, 3));
    }
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["GameState"] == "EndGame"; }, 20));
    EXPECT_EQ(State()["hero"]["DieState"], "None");
    // The win offers the next level's gun; closing that offer ends the tutorial.
    ASSERT_TRUE(WaitFor([&](const Json&) { return Run("click ButonClose") == "ok"; }, 3))
        << Run("click ButonClose") << State().dump();
    EXPECT_TRUE(WaitFor([](const Json& s) { return s["record"]["TutorialCOmplete"] == true; }, 6))
        << "the win ends the tutorial";
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialRun,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2160}));

}  // namespace
