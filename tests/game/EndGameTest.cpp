// The end of a game and the two small dialogs, driven as a player meets them: a win written into
// the record, the titles and stars, the double coins, next and retry, the exit dialog that
// freezes a run, and the five rating stars.
#include <string>

#include "engine/object/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GunController.h"
#include "game/screens/ingame/UiEndGame.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/ingame/UiRevival.h"
#include "game/screens/map/UiMap.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiExit.h"
#include "tests/game/FightFixture.h"

namespace {

using game::LevelStatus;

// The fixture adds a shortcut past a fought battle: Win writes the state a finished level leaves
// behind, then opens the end screen on it. Tests that need a real run start one with Begin and act
// through Run commands instead.
class EndGame : public fighttest::Driven {
  protected:
    game::UiController& ui() { return *game::UiController::Instance; }
    game::UiEndGame& end() { return *dynamic_cast<game::UiEndGame*>(ui().UiEndGame.get()); }
    // Level `played` just won with `hp` of 100 left, the record's highest open level `level`.
    void Win(int played, int level, int hp, int process) {
        // Everything Onshow judges is in place before it is called: the record, the level played,
        // the mode, the health and its total. Levels count from 1 and levelDatas from 0, so level
        // 16 is entry 15.
        record().Level = level;
        // Sixteen levels make a chapter: level 16 gives 15 / 16 + 1 = 1, level 17 gives 16 / 16 +
        // 1 = 2.
        record().Chapter = {(level - 1) / 16 + 1, process};
        // Only Status is rewritten. Stars earned by an earlier Win in the same test stay, which
        // the best-stars check depends on.
        for (size_t i = 0; i < record().levelDatas.size(); ++i)
            record().levelDatas[i].Status =
                int(i) < level ? LevelStatus::Unlock : LevelStatus::Lock;
        play().IndexMap = played;
        play().GameMode = game::GameMode::Level;
        hero().Hp = hp;
        // With a total of 100, hp reads directly as the percentage the stars are chosen by.
        ui().UiHeartBar->TotalHpPlayer = 100;
        end().Win = true;
        end().Onshow();
        app.RunFrames(90);
    }
};

// Both limits are exclusive: 90 of 100 is still two stars and 50 of 100 still one. One star is the
// least, also when the total is 0 and no ratio can be formed.
TEST_F(EndGame, StarsFollowTheHeroesHealth) {
    struct Case {
        int hp, total, stars;
    };
    for (Case c : {Case{95, 100, 3}, Case{90, 100, 2}, Case{51, 100, 2}, Case{50, 100, 1},
                   Case{1, 100, 1}, Case{10, 0, 1}})
        EXPECT_EQ(game::UiEndGame::StarsFor(c.hp, c.total), c.stars) << c.hp << "/" << c.total;
}

TEST_F(EndGame, WinningTheHighestOpenLevelAdvancesItAndKeepsTheBestStars) {
    // Level 16 is both the highest open level and the last of chapter 1, so one win has to move
    // the level to 17 and roll the chapter over to 2 with its process back at 1.
    Win(16, 16, 95, 16);
    EXPECT_EQ(record().Level, 17);
    EXPECT_EQ(record().Chapter.CurrentChapter, 2);
    EXPECT_EQ(record().Chapter.ChapterProcess, 1);
    // Entry 16 is level 17. Win had just locked it, because 16 < 16 is false, so the end screen
    // itself must have opened it.
    EXPECT_EQ(record().levelDatas[16].Status, LevelStatus::Unlock);
    EXPECT_EQ(record().levelDatas[15].Star, 3);
    EXPECT_EQ(end().TextTitle->text, "胜利");
    EXPECT_EQ(end().TextButtonNext->text, "下一关");
    EXPECT_TRUE(end().ListStar[2]->activeSelf());

    // A lower level again, with less health: nothing advances and its three stars stay.
    Win(16, 17, 30, 1);
    EXPECT_EQ(record().Level, 17);
    EXPECT_EQ(record().Chapter.ChapterProcess, 1);
    EXPECT_EQ(record().levelDatas[15].Star, 3);
    // Level 3 lies below the highest open level too, yet its result of 60 in 100 is written as two
    // stars. Being an old level stops the advance, not the stars.
    Win(3, 17, 60, 1);
    EXPECT_EQ(record().levelDatas[2].Star, 2);
    EXPECT_EQ(record().Level, 17);
}

// Win is false here as in a loss, but the mode takes precedence: a neutral title and all three
// stars, with the retry label that a loss also has.
TEST_F(EndGame, AnEndlessEndShowsThreeStarsAndRetry) {
    play().GameMode = game::GameMode::Endless;
    end().Win = false;
    end().Onshow();
    app.RunFrames(120);
    EXPECT_EQ(end().TextTitle->text, "战斗结束");
    EXPECT_EQ(end().TextTitleShadow->text, "战斗结束");
    EXPECT_EQ(end().TextButtonNext->text, "重试");
    for (auto& star : end().ListStar)
        EXPECT_TRUE(star->activeSelf());
}

TEST_F(EndGame, TheDoubleAddsTheGamesCoinsOnce) {
    play().CurrentCoin = 40;
    // Read ahead of Onshow, so the sum below covers the opening as well: screen and two grants
    // together may add 40 and no more.
    const int before = record().Coin;
    end().Win = false;
    end().Onshow();
    app.RunFrames(60);  // slid in and counted up, as when a player reaches the button
    end().EventEx2Reward();
    end().EventEx2Reward();  // the ad controller's grant of the same video
    EXPECT_EQ(record().Coin, before + 40);
    app.RunFrames(40);
    // The label shows the run's 40 coins plus the doubled 40, while the record grew by 40.
    EXPECT_EQ(end().TextCoin->text, "+ 80");
    EXPECT_FALSE(end().ButtonX2Reward->gameObject().activeSelf());
}

TEST_F(EndGame, NextAfterAWinOpensTheMapOnTheNextLevelAndRetryReplaysALoss) {
    ASSERT_TRUE(Begin("start level 1"));
    // The win is staged rather than fought, so the running game is put into its end state by hand
    // before the end screen opens.
    play().GameState = game::GameState::EndGame;
    Win(1, 1, 100, 1);
    ASSERT_EQ(LeaveEndGame("UiEndGame/ButtonNext"), "ok");
    app.RunFrames(90);
    auto* map = dynamic_cast<game::UiMap*>(ui().UiMap.get());
    ASSERT_TRUE(map->shown());
    // Winning level 1 as the highest open level raised the record to 2, and the map opens there.
    EXPECT_EQ(map->Map, 2);
    EXPECT_EQ(State()["stack"], Json::array({"UiMap"}));

    // The result is not checked: the test goes on whether or not there was an interstitial to
    // close.
    Run("click CloseInter");
    ASSERT_EQ(Run("click ButtonSelectMap"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Running"; }, 3));
    // With a single bullet left, the one miss below empties the gun and loses the level.
    hero().Gun->TotalBullet = 1;
    // The revival offer was made earlier in this run: the loss goes straight to the end screen.
    dynamic_cast<game::UiRevival*>(ui().UiRevival.get())->OnShowed = true;
    Run("wait 1.5");
    Run("tap");
    ASSERT_TRUE(WaitForAim());
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "EndGame"; }, 15));
    app.RunFrames(60);
    EXPECT_TRUE(end().shown());
    EXPECT_EQ(end().TextTitle->text, "失败");
    EXPECT_EQ(end().TextButtonNext->text, "重试");
    ASSERT_EQ(LeaveEndGame("UiEndGame/ButtonNext"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Running"; }, 3));
    // Retry keeps the level that was lost, 2, and starts it at once without passing through the
    // map.
    EXPECT_EQ(State()["IndexMap"], 2);
    EXPECT_FALSE(end().shown());
}

// The same back key opens the dialog and, when it is up, closes it. At home the text asks about
// leaving the game, in a run about returning home.
TEST_F(EndGame, TheExitDialogAsksByPlaceFreezesARunAndNoResumesIt) {
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(20);
    auto* exit = dynamic_cast<game::UiExit*>(ui().UiExit.get());
    ASSERT_TRUE(exit->shown());
    EXPECT_EQ(exit->Des->text, "你确定要退出砾湾吗?");
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(20);
    EXPECT_FALSE(exit->shown());

    ASSERT_TRUE(Begin("start level 1"));
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(20);
    EXPECT_EQ(exit->Des->text, "你确定要返回主页吗?");
    EXPECT_EQ(eng::Time::timeScale, 0);
    // The enemy's whole state is compared, so any movement during the 30 frames would show.
    const auto frozen = State()["enemy"];
    app.RunFrames(30);
    EXPECT_EQ(State()["enemy"], frozen);
    ASSERT_EQ(Run("click ButtonNo"), "ok");
    app.RunFrames(20);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(State()["GameState"], "Running");

    // The dialog is opened a second time to take the other answer: ButtonExit abandons the run and
    // brings the game back to Idle.
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(20);
    ASSERT_EQ(Run("click ButtonExit"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Idle"; }, 3));
    EXPECT_EQ(game::GameManager::Instance->CountAds, 0);
    EXPECT_FALSE(exit->shown());
}

TEST_F(EndGame, RatingStarsLightUpToTheTapAndFiveRecordTheRating) {
    ASSERT_EQ(Run("click ButtonRate"), "ok");
    app.RunFrames(30);
    auto* rate = dynamic_cast<game::UiRate*>(ui().UiRate.get());
    // Adds each star's active flag as 0 or 1. It is called afresh after each tap because the stars
    // change in between.
    auto lit = [&] {
        int n = 0;
        for (auto& star : rate->ListButtonrate)
            n += star->StarOn->gameObject().activeSelf();
        return n;
    };
    ASSERT_EQ(Run("click ButtonRate3"), "ok");
    app.RunFrames(20);
    EXPECT_EQ(lit(), 3);
    // Three stars light up but leave the record at None; the tap on five is what sets it to rated.
    EXPECT_EQ(record().GameSetting.RateUs, game::RateUs::None);
    ASSERT_EQ(Run("click ButtonRate5"), "ok");
    app.RunFrames(20);
    EXPECT_EQ(lit(), 5);
    EXPECT_EQ(record().GameSetting.RateUs, game::RateUs::rated);
    ASSERT_EQ(Run("click ButtonRate2"), "ok");
    app.RunFrames(20);
    // The stars follow the latest tap downwards as well, from five back to two.
    EXPECT_EQ(lit(), 2);
}

}  // namespace
