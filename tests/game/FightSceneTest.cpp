// The game scene through the driver, as a bot sees it: registration, the home screen, starting
// runs, the state members, and the input filters of a whole scene.
#include <string>

#include <gtest/gtest.h>

#include "tests/game/FightFixture.h"

namespace {

// A fresh record, as the game starts it.
class FightScene : public fighttest::Driven {
  protected:
    // Set in the constructor because GoogleTest runs it before SetUp. A scenario that needs the
    // tutorial behind it calls TutorialDone() in its own body.
    FightScene() { pastTutorial = false; }
    // A record past the tutorial, as most scenarios want.
    void TutorialDone() { record().GameSetting.TutorialCOmplete = true; }
};

TEST_F(FightScene, TheLoadingSceneOpensTheGameAndTheSdkSceneStaysAvailable) {
    // An ASSERT, since the three indexed reads below would run past the end of a shorter list.
    // More scenes may follow these, but these three keep their positions.
    ASSERT_GE(app.scenes().size(), 3u);
    EXPECT_EQ(app.scenes()[0].first, "loading");
    EXPECT_EQ(app.scenes()[1].first, "game");
    EXPECT_EQ(app.scenes()[2].first, "sdk-test");
    ASSERT_TRUE(app.LoadScene("sdk-test"));
    app.RunFrames(2);
    // The play controller goes with the game scene, so its Instance has to read null here and not
    // point at the scene just left.
    EXPECT_EQ(game::GamePlayController::Instance, nullptr);
    // The persistent objects outlive the switch, and the game scene comes back on top of them.
    EXPECT_NE(game::GameManager::Instance, nullptr);
    ASSERT_TRUE(app.LoadScene("game"));
    app.RunFrames(2);
    EXPECT_NE(game::GamePlayController::Instance, nullptr);
}

TEST_F(FightScene, StateHasEveryMemberTheBotsRead) {
    // One snapshot serves the whole test, so all the values belong to the same frame.
    nlohmann::ordered_json s = State();
    // Presence is tested with contains() before any indexing, because operator[] on a non-const
    // json object inserts a null for a missing key. EXPECT lets the loop name each absent key in
    // one go.
    for (const char* key : {"frame",
                            "GameState",
                            "GameMode",
                            "IndexMap",
                            "CurrentMap",
                            "CountMapEndless",
                            "CountBossEndLess",
                            "CountEnemy",
                            "Bosslife",
                            "OnStart",
                            "MaxBullet",
                            "X2Damge",
                            "XCoin",
                            "CurrentCoin",
                            "CurrentScore",
                            "TotalHeadShoot",
                            "HeadShootAddHp",
                            "CountIndexMapEnless",
                            "grounds",
                            "hero",
                            "enemy",
                            "camera",
                            "input",
                            "record",
                            "screens",
                            "stack",
                            "tip"})
        EXPECT_TRUE(s.contains(key)) << key;
    EXPECT_EQ(s["GameState"], "Idle");
    // Read back as a float so that it can equal 9.6f exactly; a float widened to double differs
    // from the double 9.6.
    EXPECT_EQ(s["camera"]["size"].get<float>(), 9.6f);
    EXPECT_EQ(s["input"]["TabtoStart"], false);
    for (const char* key : {"Coin", "Level", "BestSore", "CurrentGun", "CurrentPlayer",
                            "CurrentChapter", "ChapterProcess", "TutorialCOmplete"})
        EXPECT_TRUE(s["record"].contains(key)) << key;
    EXPECT_EQ(s["record"]["CurrentGun"], "MD34");  // enumerations by member name
    // Home: the home layer is up and the fade is gone.
    auto screens = s["screens"].dump();
    // The quotes are part of the search text, so only a whole name matches: "UiHome" is not found
    // inside a longer name that begins the same way.
    EXPECT_NE(screens.find("\"UiHome\""), std::string::npos) << screens;
    EXPECT_EQ(screens.find("\"UiFading\""), std::string::npos) << screens;
}

TEST_F(FightScene, StartLevelRunsWhatTheMapsPlayButtonDoes) {
    TutorialDone();
    EXPECT_EQ(Run("tap"), "ok");  // taps at home are not the play field's
    EXPECT_EQ(State()["input"]["TabtoStart"], false);

    // This start and the refused one after it name different maps, so IndexMap reading 20 further
    // down shows that the refusal left the first run's map alone.
    EXPECT_EQ(Run("start level 20"), "ok");
    EXPECT_EQ(Run("start level 3"), "error: a run is already on");  // the fade is under way
    EXPECT_EQ(Run("wait 0.5"), "ok");
    nlohmann::ordered_json s = State();
    EXPECT_EQ(s["GameState"], "Running");
    EXPECT_EQ(s["GameMode"], "Level");
    EXPECT_EQ(s["IndexMap"], 20);
    EXPECT_EQ(s["CurrentMap"], 20);
    // An explicit empty array: a missing member would read as null and fail the comparison, where
    // empty() would accept it.
    EXPECT_EQ(s["stack"], nlohmann::ordered_json::array());
    auto screens = s["screens"].dump();
    EXPECT_EQ(screens.find("\"UiHome\""), std::string::npos) << screens;
    EXPECT_NE(screens.find("\"InputFilter\""), std::string::npos) << screens;
    // The earlier refusal fell within the fade, before the state was Running; this one checks the
    // run itself, and with the other mode.
    EXPECT_EQ(Run("start endless"), "error: a run is already on");
}

TEST_F(FightScene, StartEndlessBeginsOnTheFirstMap) {
    // The command does not pass through the home button's level gate: the record is fresh here
    // too, yet the run starts, while the button in the next test only brings up the notice.
    EXPECT_EQ(Run("start endless"), "ok");
    EXPECT_EQ(Run("wait 0.5"), "ok");
    nlohmann::ordered_json s = State();
    EXPECT_EQ(s["GameMode"], "Endless");
    EXPECT_EQ(s["IndexMap"], 1);
    // The count starts at 1, not 0, so it reads 2 once the first endless boss is beaten.
    EXPECT_EQ(s["CountBossEndLess"], 1);
}

TEST_F(FightScene, EndlessBeforeLevelFiveShowsTheNoticeItsButtonCloses) {
    ASSERT_EQ(Run("click ButtonEndless"), "ok");
    Run("wait 0.5");
    // Comparing with a one-element array checks the depth of the stack as well as the name: a
    // second screen left open would fail it.
    EXPECT_EQ(State()["stack"], nlohmann::ordered_json::array({"UiNotification"}));
    EXPECT_EQ(State()["GameState"], "Idle");
    ASSERT_EQ(Run("click ButtonClose"), "ok");
    Run("wait 0.5");
    EXPECT_TRUE(State()["stack"].empty());
}

TEST_F(FightScene, BadCommandsSayWhyAndChangeNothing) {
    // In turn: no mode, no level, the numbers just outside 1 to 64, a word for a number, a
    // trailing word and an unknown mode. rfind with position 0 can match only at the very start,
    // so a result of 0 means the reply begins with "error: ".
    for (const char* line : {"start", "start level", "start level 0", "start level 65",
                             "start level two", "start endless now", "start boss 1"})
        EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
    // No target, an unknown target, a negative time, a word for the time and one argument too
    // many.
    for (const char* line :
         {"shoot", "shoot leg", "shoot head -1", "shoot head soon", "shoot head 1 2"})
        EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
    EXPECT_EQ(State()["GameState"], "Idle");
}

TEST_F(FightScene, ShootWithNoEnemyInSightTimesOut) {
    int64_t before = app.frame();
    // No run has started, so there is nobody to aim at and the command waits out its whole limit.
    // Counted in frames, 0.5 s at 60 frames a second is exactly 30, however fast the machine is.
    EXPECT_EQ(Run("shoot head 0.5"), "error: timeout");
    EXPECT_EQ(app.frame() - before, 30);
}

}  // namespace
