// The reward offered after a won level: which item, how it is paid, and what closing does. The
// victory is raised as the boss's death raises it, with the level just won set on the conductor.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/platform/AdsController.h"
#include "game/screens/ingame/UiLevelUnlock.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using game::GunStatus;
using game::GunType;
using game::PlayerStatus;
using game::PlayerType;
using Json = Driven::Json;

class LevelUnlock : public Driven {
  protected:
    void TearDown() override {
        // A test that ties a gun to another level puts the shared table back.
        if (moved) game::DataManager::Instance->PlayerData->DataDefault.Guns[movedGun] = savedRow;
        Driven::TearDown();
    }
    game::UiLevelUnlock& screen() {
        return *dynamic_cast<game::UiLevelUnlock*>(
            game::UiController::Instance->UiLevelUnlock.get());
    }
    // Level `won` is won: the screen opens, or the victory goes straight on.
    void Win(int won) {
        play().GameMode = game::GameMode::Level;
        play().IndexMap = won;
        play().GameState = game::GameState::EndGame;
        game::UiController::Instance->EventUiVictory();
        app.RunFrames(30);
    }
    bool Up() { return screen().shown(); }
    // The unlock screen closed onto the end screen; its home button leads home, ready for the
    // next victory.
    bool EndScreenLeftForHome() {
        auto* end = game::UiController::Instance->UiEndGame.get();
        if (!end || !end->shown()) return false;
        if (LeaveEndGame() != "ok") return false;
        app.RunFrames(90);
        return !game::UiController::Instance->OnFading;
    }
    GunStatus Gun(GunType g) { return record().Guns[size_t(g)].GunStatus; }
    PlayerStatus Costume(PlayerType p) { return record().DataPlayer[size_t(p)].playerStatus; }
    std::string Clicked(const std::string& name) {
        std::string answer = Run("click " + name);
        app.RunFrames(30);  // the button's punch, then its action
        return answer;
    }
    void TieGunToLevel(GunType gun, int level) {
        auto& row = game::DataManager::Instance->PlayerData->DataDefault.Guns[size_t(gun)];
        movedGun = size_t(gun);
        savedRow = row;
        moved = true;
        row.LevelUnlock = level;
    }
    bool moved = false;
    size_t movedGun = 0;
    game::GunDataDefault savedRow;
};

TEST_F(LevelUnlock, TheNextLevelsLockedGunIsOfferedAndPaidByItsKind) {
    struct Case {
        int won;
        GunType gun;
        game::UnlockType kind;
        int coins;
    };
    // Level 2 opens MD35 (free by level), 4 opens VIK01 (400 coins), 6 opens M4A1 (a video).
    for (Case c : {Case{1, GunType::MD35, game::UnlockType::Level, 0},
                   Case{3, GunType::VIK01, game::UnlockType::Coin, 400},
                   Case{5, GunType::M4A1, game::UnlockType::Ads, 0}}) {
        SCOPED_TRACE(c.won);
        record().Coin = 400;
        AdsOn();
        Win(c.won);
        ASSERT_TRUE(Up());
        EXPECT_EQ(LastAdNotes(2), (std::vector<std::string>{"big native", "interstitial"}));
        CloseAds();
        EXPECT_TRUE(screen().UnlockGun);
        EXPECT_EQ(screen().GunUnlock, c.gun);
        EXPECT_EQ(screen().UnlockType, c.kind);
        ASSERT_EQ(Clicked("ButtonUnlock"), "ok");
        if (c.kind == game::UnlockType::Ads) app.RunFrames(150);  // the video plays
        EXPECT_EQ(Gun(c.gun), GunStatus::Unlock);
        EXPECT_EQ(record().CurrentGun, c.gun);
        EXPECT_EQ(record().Coin, 400 - c.coins) << "exact coins leave 0";
        ASSERT_EQ(Clicked("ButonClose"), "ok");
        EXPECT_FALSE(Up());
        EXPECT_EQ(LastAdNotes(1), std::vector<std::string>{"banner 0"});
        EXPECT_TRUE(EndScreenLeftForHome());
    }
}

TEST_F(LevelUnlock, TooFewCoinsShowTheButtonOffAndAVideoGrantsOnlyWhenWatched) {
    record().Coin = 399;
    Win(3);
    ASSERT_TRUE(Up());
    EXPECT_FALSE(screen().ButtonUnlock->Button->interactable());
    EXPECT_EQ(screen().ImageButtonUnlock->sprite, screen().ButtonOff);
    EXPECT_NE(Run("click ButtonUnlock"), "ok");
    ASSERT_EQ(Clicked("ButonClose"), "ok");
    EXPECT_EQ(Gun(GunType::VIK01), GunStatus::Lock) << "closing without unlocking keeps it locked";
    EXPECT_EQ(record().Coin, 399);
    ASSERT_TRUE(EndScreenLeftForHome());

    ASSERT_EQ(Run("sdk result 0"), "ok");
    Win(5);
    ASSERT_EQ(Clicked("ButtonUnlock"), "ok");
    app.RunFrames(150);
    EXPECT_EQ(Gun(GunType::M4A1), GunStatus::Lock);
    // The same grant through the ad controller's row, watched this time.
    ASSERT_EQ(Run("sdk result 1"), "ok");
    game::GameManager::Instance->AdsController->ShowAdReward(game::AdType::UnlockIteamLevel);
    app.RunFrames(150);
    EXPECT_EQ(Gun(GunType::M4A1), GunStatus::Unlock);
    ASSERT_EQ(Clicked("ButonClose"), "ok");
    ASSERT_TRUE(EndScreenLeftForHome());
    // A late result for a closed screen grants nothing more.
    record().Guns[size_t(GunType::M4A1)].GunStatus = GunStatus::Lock;
    game::GameManager::Instance->AdsController->ShowAdReward(game::AdType::UnlockIteamLevel);
    app.RunFrames(150);
    EXPECT_EQ(Gun(GunType::M4A1), GunStatus::Lock);
}

TEST_F(LevelUnlock, TheCostumeComesWhenTheGunIsOwnedAndNothingLockedSkipsTheScreen) {
    TieGunToLevel(GunType::VIK01, 3);  // the level that opens the doctor's costume
    record().Coin = 1000;
    Win(2);
    ASSERT_TRUE(Up());
    EXPECT_TRUE(screen().UnlockGun) << "the gun first, while it is locked";
    ASSERT_EQ(Clicked("ButonClose"), "ok");
    ASSERT_TRUE(EndScreenLeftForHome());

    record().Guns[size_t(GunType::VIK01)].GunStatus = GunStatus::Unlock;
    record().CurrentGun = GunType::MD34;
    Win(2);
    ASSERT_TRUE(Up());
    EXPECT_FALSE(screen().UnlockGun);
    EXPECT_EQ(screen().PlayerType, PlayerType::DOCTOR);
    EXPECT_EQ(screen().Des->text, "出色的解锁和体验新英雄");
    ASSERT_EQ(Clicked("ButtonUnlock"), "ok");
    EXPECT_EQ(Costume(PlayerType::DOCTOR), PlayerStatus::Unlock);
    EXPECT_EQ(record().CurrentPlayer, PlayerType::DOCTOR);
    EXPECT_EQ(record().CurrentGun, GunType::MD34) << "the costume shown is what is granted";
    EXPECT_EQ(record().Coin, 750);
    ASSERT_EQ(Clicked("ButonClose"), "ok");
    ASSERT_TRUE(EndScreenLeftForHome());

    Win(2);  // both owned now: straight to the end screen
    EXPECT_FALSE(Up());
    EXPECT_TRUE(EndScreenLeftForHome());
}

TEST_F(LevelUnlock, TheFirstVictoryEndsTheTutorialOnCloseInTheStudentCostume) {
    record().GameSetting.TutorialCOmplete = false;
    record().CurrentPlayer = PlayerType::NURSE;
    Win(1);
    ASSERT_TRUE(Up());
    ASSERT_EQ(Clicked("ButtonUnlock"), "ok");
    EXPECT_FALSE(record().GameSetting.TutorialCOmplete);
    ASSERT_EQ(Clicked("ButonClose"), "ok");
    EXPECT_TRUE(record().GameSetting.TutorialCOmplete);
    EXPECT_EQ(record().CurrentPlayer, PlayerType::STUDENT);
    EXPECT_EQ(record().CurrentGun, GunType::MD35);
}

}  // namespace
