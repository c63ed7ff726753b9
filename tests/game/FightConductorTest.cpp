// The conductor of a run on its own: reset values, map stepping, the edge walls, the triple
// headshot bonus, the ad counter, the enemy's entry point, the one coin burst per enemy, and the
// touch input's filters.
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/PlayerController.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Conductor;
using game::GameMode;
using game::GameState;

// Each run field is first given a value the reset must not leave, so a field that OnPooling
// forgets fails its own check. The fixture keeps the conductor inactive until Wake, which lets
// ColorCamHome be in place before the first reset runs.
TEST(FightConductor, RunResetPutsEveryRunValueBack) {
    Conductor c;
    c.play->ColorCamHome = eng::Color::Hex("#7FCBEF");
    c.Wake();
    game::GamePlayController& p = *c.play;
    EXPECT_EQ(game::GameManager::Instance->CountRate, 1);  // the reset at scene start

    p.X2Damge = 3, p.XCoin = 2, p.RefeshPlayer = false, p.CountBulletMap = 4, p.TotalBullet = 5;
    p.MaxBullet = 2, p.GameState = GameState::Running, p.EnemyFace = p.Bosslife = p.OnStart = true;
    p.TripleHeadShooted = p.HeadShoot = p.CanUnBliable = true;
    p.CountEnemy = 3, p.TotalHeadShoot = 2, p.HeadShootAddHp = 2, p.CurrentCoin = 40;
    p.CurrentScore = 9, p.TotalBulletMissInfo = 3, p.CounChapterEndless = 4;
    p.CountIndexMapEnless = 1, p.KillEnemyMission = 3, p.PlayGameMission = 2;
    c.cam->orthographicSize = 40;
    c.cam->backgroundColor = {0, 0, 0, 1};
    p.CameraTf->SetPosition({3, 7, -10});
    // CanShoot is turned off and the other three flags on, the reverse of what a fresh run needs.
    // Of these, only isTips is expected to keep its value.
    c.filter->CanShoot = false, c.filter->Zoom = c.filter->TabtoStart = c.filter->isTips = true;

    p.OnPooling(true);
    EXPECT_EQ(p.X2Damge, 1);
    EXPECT_EQ(p.XCoin, 1);
    EXPECT_TRUE(p.RefeshPlayer);
    EXPECT_EQ(p.CountBulletMap, -1);
    EXPECT_EQ(p.TotalBullet, 0);
    EXPECT_EQ(p.MaxBullet, 7);
    EXPECT_EQ(p.GameState, GameState::Idle);
    EXPECT_FALSE(p.EnemyFace || p.Bosslife || p.OnStart || p.TripleHeadShooted || p.HeadShoot ||
                 p.CanUnBliable);
    // One sum stands for nine checks. The values set above are all positive, so a single counter
    // left alone makes the total non-zero: a forgotten CurrentCoin alone would give 40.
    EXPECT_EQ(p.CountEnemy + p.TotalHeadShoot + p.HeadShootAddHp + p.CurrentCoin + p.CurrentScore +
                  p.TotalBulletMissInfo + p.CountIndexMapEnless + p.KillEnemyMission +
                  p.PlayGameMission,
              0);
    // This counter rests at 1 instead of 0, which is why it stays out of the sum above.
    EXPECT_EQ(p.CounChapterEndless, 1);
    EXPECT_EQ(c.cam->orthographicSize, 9.6f);
    EXPECT_EQ(c.cam->backgroundColor, eng::Color::Hex("#7FCBEF"));
    EXPECT_EQ(p.CameraTf->position(), (eng::Vec3{0, 0, -10}));
    // The touch input is off until a run starts, and waits for the run's first tap.
    EXPECT_FALSE(c.filter->gameObject().activeSelf());
    EXPECT_TRUE(c.filter->CanShoot);
    EXPECT_FALSE(c.filter->Zoom || c.filter->TabtoStart);
    EXPECT_TRUE(c.filter->isTips);  // the tutorial's flag outlives the reset
    // The count was 1 after waking and is 2 after one more OnPooling, so each reset adds one. It
    // lives in GameManager, outside the run values that the reset puts back.
    EXPECT_EQ(game::GameManager::Instance->CountRate, 2);
}

TEST(FightConductor, AfterAWinTheSkyStaysAsItIsUntilTheMapScreenSetsIt) {
    Conductor c;
    c.play->ColorCamHome = eng::Color::Hex("#7FCBEF");
    c.Wake();
    c.cam->backgroundColor = {0, 0, 0, 1};
    // The flag has to be up before OnPooling, which reads it to decide whether to paint the sky.
    // Black differs from the home colour, so a repaint would show.
    game::GameManager::Instance->NextLevel = true;
    c.play->OnPooling(true);
    EXPECT_EQ(c.cam->backgroundColor, (eng::Color{0, 0, 0, 1}));
}

TEST(FightConductor, EdgeWallsStandByTheScreenRatio) {
    // d is the distance of each wall from the centre, used as -d on the left and +d on the right.
    struct Case {
        int w, h;
        bool screen169;
        float d;
    };
    // 1080/1920 and 720/1280 are both 0.5625, that is 9:16, and get 5.85. The other two, 0.5 and
    // 0.75, lie on either side of that ratio and both get 5.1, so the ratio decides and not the
    // pixel count.
    for (Case k : {Case{1080, 1920, true, 5.85f}, Case{720, 1280, true, 5.85f},
                   Case{1080, 2160, false, 5.1f}, Case{1536, 2048, false, 5.1f}}) {
        // The screen size is fixed when the application is built, so each case needs a conductor
        // of its own.
        Conductor c(k.w, k.h);
        game::GamePlayController& p = *c.play;
        // The walls must be hung before Wake, because waking is what measures the screen and moves
        // them; no later call in this test places them.
        p.BoxCheckOutLeft = c.Object("L"), p.BoxCheckOutRight = c.Object("R");
        p.BoxCheckOutMapLeft = c.Object("ML"), p.BoxCheckOutMapRight = c.Object("MR");
        c.Wake();
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        EXPECT_EQ(p.Screen169, k.screen169);
        EXPECT_EQ(p.BoxCheckOutLeft->transform().localPosition(), (eng::Vec3{-k.d, 0, 0}));
        EXPECT_EQ(p.BoxCheckOutMapLeft->transform().localPosition(), (eng::Vec3{-k.d, 0, 0}));
        EXPECT_EQ(p.BoxCheckOutRight->transform().localPosition(), (eng::Vec3{k.d, 0, 0}));
        EXPECT_EQ(p.BoxCheckOutMapRight->transform().localPosition(), (eng::Vec3{k.d, 0, 0}));
    }
}

class FightMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        // Empty objects serve as map templates. They go into ListMap before the conductor wakes,
        // in number order, so that map n sits at index n - 1.
        for (int i = 1; i <= 64; ++i)
            c.play->ListMap.push_back(c.Object("Map" + std::to_string(i)));
        c.Wake();
    }
    // Takes the map number as the game counts it, from 1 to 64. A 0 would turn into a huge
    // unsigned index and read outside the list.
    eng::GameObject* map(int number) { return c.play->ListMap[size_t(number - 1)].get(); }
    Conductor c;
};

// CountMapEndless picks the map for new grounds, while CurrentMap stays on the map the run was
// loaded with. Starting from 3, the first burst leaves the count at 3, and the second moves it to
// 4 and puts CountIndexMapEnless back to 0.
TEST_F(FightMaps, EverySecondCoinBurstMovesNewGroundsToTheNextMap) {
    game::GamePlayController& p = *c.play;
    p.GameMode = GameMode::Level;
    p.LoadMap(3, 1);
    EXPECT_EQ(p.IndexMap, 3);
    EXPECT_EQ(p.Map.get(), map(3));
    p.GameState = GameState::Running;

    p.EventColltectedAllCoin();
    EXPECT_EQ(p.CurrentMap, 3);
    EXPECT_EQ(p.CountMapEndless, 3);
    // The burst only moves the counters; Map changes when LoadMapEndLess runs, so the test loads
    // again before each look at it.
    p.LoadMapEndLess();
    EXPECT_EQ(p.Map.get(), map(3));

    p.EventColltectedAllCoin();
    EXPECT_EQ(p.CurrentMap, 3);
    EXPECT_EQ(p.CountMapEndless, 4);
    EXPECT_EQ(p.CountIndexMapEnless, 0);
    p.LoadMapEndLess();
    EXPECT_EQ(p.Map.get(), map(4));  // ListMap[3]

    // A finished run changes nothing.
    p.GameState = GameState::EndGame;
    p.EventColltectedAllCoin();
    EXPECT_EQ(p.CountIndexMapEnless, 0);
    EXPECT_EQ(p.CountMapEndless, 4);
}

TEST_F(FightMaps, EndlessStartsOnMapOneAndNeverPassesMap64) {
    game::GamePlayController& p = *c.play;
    p.GameMode = GameMode::Endless;
    // Leftovers from an earlier run: StartGame in Endless must replace the 9 with map 1.
    p.IndexMap = p.CurrentMap = p.CountMapEndless = 9;
    p.StartGame();
    EXPECT_EQ(p.IndexMap, 1);
    EXPECT_EQ(p.CountBossEndLess, 1);
    EXPECT_EQ(p.Map.get(), map(1));
    // At two bursts per map, the 63 steps from map 1 to map 64 take 126 bursts. Running 200 pushes
    // well past the end, where an index without a cap would leave the list.
    for (int burst = 0; burst < 200; ++burst) {
        p.LoadMapEndLess();
        p.EventColltectedAllCoin();
    }
    // The loop ends on a burst, so one more load is needed for Map to match the final count.
    p.LoadMapEndLess();
    EXPECT_EQ(p.CountMapEndless, 64);
    EXPECT_EQ(p.Map.get(), map(64));
}

TEST_F(FightMaps, RetryStartsANewRunOnTheSameMapWithoutTheHomeScreen) {
    game::GamePlayController& p = *c.play;
    p.GameMode = GameMode::Level;
    p.LoadMap(5, 1);
    p.StartGame();
    p.CountMapEndless = p.CurrentMap = 7;  // two maps further on when the hero died
    // ReTry turns BackHome into a restart. IndexMap still holds 5, the map the run began on, and
    // the two counters that had moved to 7 are set back from it.
    game::GameManager::Instance->ReTry = true;
    p.BackHome(false);
    EXPECT_EQ(p.GameState, GameState::Running);
    EXPECT_EQ(p.IndexMap, 5);
    EXPECT_EQ(p.CountMapEndless, 5);
    EXPECT_EQ(p.CurrentMap, 5);
    EXPECT_EQ(p.Map.get(), map(5));
    EXPECT_FALSE(game::GameManager::Instance->ReTry);
}

TEST(FightConductor, NextAfterAWinOpensTheMapScreenAndLeavesTheSkyBlack) {
    Conductor c;
    eng::GameObject* hub = c.Object("UiController");
    auto* ui = hub->AddComponent<game::UiController>();
    c.play->UiController = ui;
    eng::GameObject* mapScreen = c.Object("UiMap");
    auto* map = mapScreen->AddComponent<game::UiBase>();
    map->UiCanvans = mapScreen->AddComponent<eng::Canvas>();
    // The canvas is switched off first, so that shown() can hold later only if something has
    // opened the screen.
    map->UiCanvans->SetEnabled(false);
    ui->UiMap = map;
    c.play->ColorCamHome = eng::Color::Hex("#7FCBEF");
    c.Wake();
    c.play->StartGame();
    game::GameManager::Instance->NextLevel = true;
    c.play->BackHome(false);
    EXPECT_EQ(c.play->GameState, GameState::Idle);
    EXPECT_TRUE(map->shown());
    EXPECT_EQ(c.cam->backgroundColor, (eng::Color{0, 0, 0, 1}));
    // The flag is used up by this one return. It must last until the sky has been dealt with,
    // since the reset leaves the sky alone only while NextLevel is set.
    EXPECT_FALSE(game::GameManager::Instance->NextLevel);
}

TEST(FightConductor, TripleHeadshotBonusEndsWithoutGoingBelowItsFloors) {
    struct Case {
        int xCoin, x2, protect;
        int xCoinAfter, x2After, protectAfter;
    };
    // Each value drops by one but stops at its own floor: 1 for XCoin and X2Damge, 0 for
    // CountPeotect. So 3, 2, 2 becomes 2, 1, 1, while 2, 1, 0 loses only a coin step.
    for (Case k : {Case{1, 1, 0, 1, 1, 0}, Case{3, 2, 2, 2, 1, 1}, Case{2, 1, 0, 1, 1, 0}}) {
        Conductor c;
        eng::GameObject* heroObject = c.Object("Hero");
        // The object is inactive before the component is added, so the hero never wakes and its
        // fields can be set by hand.
        heroObject->SetActive(false);
        auto* hero = heroObject->AddComponent<game::PlayerController>();
        c.Wake();
        game::GamePlayController& p = *c.play;
        p.PlayerController = hero;
        p.TripleHeadShooted = true;
        p.TotalHeadShoot = 2;
        p.XCoin = k.xCoin, p.X2Damge = k.x2, hero->CountPeotect = k.protect;
        p.CheckTripleHeadShoot();
        EXPECT_EQ(p.XCoin, k.xCoinAfter);
        EXPECT_EQ(p.X2Damge, k.x2After);
        EXPECT_EQ(hero->CountPeotect, k.protectAfter);
        EXPECT_EQ(p.TotalHeadShoot, 0);
        EXPECT_FALSE(p.TripleHeadShooted);
        // Nothing applied, nothing to take back.
        p.CheckTripleHeadShoot();
        // Only the case that started at 3 can catch a second deduction here: it stands at 2 and
        // would fall to 1, while the others already rest on the floor.
        EXPECT_EQ(p.XCoin, k.xCoinAfter);
    }
}

TEST(FightConductor, TheBossBannerPlaysAfterTheThirdKillOnceAndInEndlessOnlyAtThree) {
    struct Case {
        GameMode mode;
        int kills;
        bool bannerUp;  // the HUD's boss flag before
        bool plays;
    };
    // In Level the banner plays at three kills or more, as long as the HUD's flag is down, so a
    // missed third kill is caught up at the fourth. In Endless the count must be exactly three.
    for (Case k :
         {Case{GameMode::Level, 2, false, false}, Case{GameMode::Level, 3, false, true},
          Case{GameMode::Level, 4, false, true}, Case{GameMode::Level, 3, true, false},
          Case{GameMode::Endless, 3, false, true}, Case{GameMode::Endless, 4, false, false}}) {
        Conductor c;
        eng::GameObject* hub = c.Object("UiController");
        auto* ui = hub->AddComponent<game::UiController>();
        eng::GameObject* hudObject = c.Object("UiHeartBar");
        hudObject->SetActive(false);  // its layout is not the point
        ui->UiHeartBar = hudObject->AddComponent<game::UiHeartBar>();
        c.play->UiController = ui;
        c.Wake();
        game::GamePlayController& p = *c.play;
        p.GameState = GameState::Running;
        p.GameMode = k.mode;
        p.CountEnemy = k.kills;
        // This is the HUD's own BossLife, a separate flag from the conductor's Bosslife.
        ui->UiHeartBar->BossLife = k.bannerUp;
        p.CheckEffectBosst();
        SCOPED_TRACE(game::EnumName(k.mode) + " " + std::to_string(k.kills));
        // No frame has run since the call, so a banner that was started must still be tweening on
        // the HUD's object.
        EXPECT_EQ(eng::tween::IsTweening(hudObject), k.plays);
    }
}

TEST(FightConductor, TheSkyStepsThroughItsColoursAndStartsOver) {
    Conductor c;
    // Ten colours that differ only in red, from 0.0 to 0.9, so each index can be told from its
    // neighbours.
    for (int i = 0; i < 10; ++i)
        c.play->CamColor.push_back({i / 10.0f, 0.5f, 1, 1});
    c.Wake();
    std::vector<int> next;
    for (int jump = 0; jump < 11; ++jump) {
        // Read before the call, because RanomColor fades to the colour at Rcolor and moves Rcolor
        // on at once. Afterwards the index already names the next colour.
        int shown = c.play->Rcolor;
        c.play->RanomColor();
        next.push_back(c.play->Rcolor);
        // Three seconds are 180 frames at 60 a second; one more lets the fade come to rest so that
        // the colours can be compared exactly.
        c.Frames(181);  // the sky takes three seconds to change
        EXPECT_EQ(c.cam->backgroundColor, c.play->CamColor[size_t(shown)]) << jump;
    }
    EXPECT_EQ(next, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(FightConductor, AdCounterCyclesOneTwoAtEachRunStart) {
    Conductor c;
    c.Wake();
    std::vector<int> seen;
    for (int run = 0; run < 4; ++run) {
        c.play->StartGame();
        // CountAds is kept in GameManager, so the OnPooling between runs does not restart the
        // cycle.
        seen.push_back(game::GameManager::Instance->CountAds);
        c.play->OnPooling(true);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 2}));
}

TEST(FightConductor, LevelRunsDoubleCoinsWhileTheDailyPackIsOn) {
    Conductor c;
    c.Wake();
    c.record().GameSetting.PackX2coinDaily = true;
    c.play->StartGame();
    EXPECT_EQ(c.play->XCoin, 2);
    EXPECT_EQ(c.play->GameState, GameState::Running);
    EXPECT_TRUE(c.filter->gameObject().activeSelf());
    // The reset brings XCoin back to 1. Without it, the 2 left by the Level run would hide whether
    // Endless doubles coins.
    c.play->OnPooling(true);
    c.play->GameMode = GameMode::Endless;
    c.play->StartGame();
    EXPECT_EQ(c.play->XCoin, 1);
}

TEST(FightConductor, EnemiesEnterFromAlternateSidesOfTheCamera) {
    Conductor c;
    c.Wake();
    game::GamePlayController& p = *c.play;
    p.CameraTf->SetPosition({1, 2, -10});
    p.GameState = GameState::Running;
    p.OnStart = true;  // a living enemy moves on: no template needed
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        p.SpawEnemy(false);
        xs.push_back(p.PosInitEnemy.x);
        EXPECT_EQ(p.PosInitEnemy.y, 2);
    }
    // The entry point lies 25 to either side of the camera and at its height: with the camera at x
    // = 1 that is 26, then -24, then 26 again.
    EXPECT_EQ(xs, (std::vector<float>{26, -24, 26}));
    p.GameState = GameState::EndGame;
    p.SpawEnemy(false);
    EXPECT_EQ(p.PosInitEnemy.x, 26);  // nothing once the run is over
}

TEST(FightConductor, OneCoinBurstPerEnemyInPlayButAnyNumberAtHome) {
    Conductor c;
    c.Wake();
    game::GamePlayController& p = *c.play;
    p.GameState = GameState::Running;
    // The 5 is a marker: a burst that goes through sets the count to 0, and a refused one leaves
    // it at 5.
    p.CoinCollected = 5;
    p.SpawCoin({0, 0, 0}, 0.85f);
    EXPECT_EQ(p.CoinCollected, 0);
    EXPECT_TRUE(p.CantSpawCoin);
    p.CoinCollected = 5;
    p.SpawCoin({0, 0, 0}, 0.85f);  // a second headshot of the same volley
    EXPECT_EQ(p.CoinCollected, 5);

    // CantSpawCoin has not been cleared since the first burst, so this one passes because of the
    // Idle state alone.
    p.GameState = GameState::Idle;
    p.SpawCoin({0, 0, 0}, 0.5f);
    EXPECT_EQ(p.CoinCollected, 0);
}

class FightInput : public ::testing::Test {
  protected:
    void SetUp() override {
        c.Wake();
        c.record().GameSetting.TutorialCOmplete = true;
        // StartGame switches the touch input's object on and sets the state to Running, which the
        // tests below take as given.
        c.play->StartGame();
    }
    Conductor c;
};

TEST_F(FightInput, TapsCountOnlyWhileARunIsOn) {
    for (GameState s : {GameState::Idle, GameState::EndGame}) {
        c.play->GameState = s;
        c.filter->TouchInput();
        EXPECT_FALSE(c.filter->TabtoStart);
    }
    c.play->GameState = GameState::Running;
    // The run is on now, so CanShoot alone holds the tap back. TabtoStart staying false is the
    // sign that a tap was ignored.
    c.filter->CanShoot = false;
    c.filter->TouchInput();
    EXPECT_FALSE(c.filter->TabtoStart);
}

TEST_F(FightInput, TheFirstTapZoomsOutAndBackThenOpensFiring) {
    // 12 is neither the reset size of 9.6 nor the 15 of the full zoom out, so coming back to 12
    // proves that the size before the tap was remembered.
    c.cam->orthographicSize = 12;
    c.filter->TouchInput();
    EXPECT_TRUE(c.filter->TabtoStart);
    c.Frames(21);  // 0.35 s: fully out
    EXPECT_NEAR(c.cam->orthographicSize, 15, 0.01);
    c.filter->TouchInput();  // a quick second tap during the camera's move
    EXPECT_FALSE(c.filter->Zoom);
    c.Frames(31);
    EXPECT_NEAR(c.cam->orthographicSize, 12, 0.01);  // back to the zoom before the tap
    EXPECT_TRUE(c.filter->Zoom);
}

TEST_F(FightInput, BeforeTheTutorialIsDoneTheFirstTapLeadsToTheTutorialAim) {
    c.record().GameSetting.TutorialCOmplete = false;
    c.filter->TouchInput();
    // The usual move out and back is over within 21 + 31 = 52 frames, so after 60 Zoom would be
    // true if the tutorial did not take over.
    c.Frames(60);
    EXPECT_FALSE(c.filter->Zoom);
    EXPECT_TRUE(c.filter->isTips);
}

TEST_F(FightInput, NothingWhileTheExitDialogIsOpen) {
    eng::GameObject* ui = c.Object("UiController");
    c.play->UiController = ui->AddComponent<game::UiController>();
    eng::GameObject* exit = c.Object("UiExit");
    auto* dialog = exit->AddComponent<game::UiBase>();
    // A new canvas starts enabled, so adding it is enough to make the dialog count as open.
    dialog->UiCanvans = exit->AddComponent<eng::Canvas>();
    c.play->UiController->UiExit = dialog;
    c.filter->TouchInput();
    EXPECT_FALSE(c.filter->TabtoStart);
    // Closing the dialog is the only change between the two taps, so it alone explains why the
    // second one counts.
    dialog->UiCanvans->SetEnabled(false);
    c.filter->TouchInput();
    EXPECT_TRUE(c.filter->TabtoStart);
}

}  // namespace
