// The lucky spin at home: the free and the video spin, reels that stop together on the drawn
// symbol, the prize screen and its doubling, and the screen held open while it spins.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SaveFormat.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/rewards/ListSpine.h"
#include "tests/game/RewardsFixture.h"

namespace {

class LuckySpin : public rewardstest::Home {
  protected:
    std::string Line() { return spin().TextTimeCountDown->text; }
    // Runs until the prize screen is up; false after `seconds`.
    bool WaitForPrize(float seconds = 16) {
        return WaitFor([this](const Json&) { return prize().shown(); }, seconds);
    }
    int TableCoin(int symbol) {
        return data().PlayerData->DataDefault.SpineReward[size_t(symbol)].Coin;
    }
    game::DataManager& data() { return *game::DataManager::Instance; }
    bool Shown(const eng::Ref<game::UiButton>& button) {
        return button->gameObject().activeInHierarchy();
    }
    // Quits `seconds` after a free spin starts; the coins the store then holds.
    int StoredCoinsAfterQuitting(float seconds, int& won) {
        Open(spin());
        Click("ButtonFreeSpine");
        Wait(seconds);
        won = prize().shown() ? prize().TotalReward : TableCoin(spin().IntItem);
        app.Quit();
        game::PlayerDataContain stored;
        std::string error;
        EXPECT_TRUE(
            game::DecodeRecord(eng::Preferences::Current().GetString("DataPlayer"), stored, error));
        EXPECT_EQ(stored.GameSetting.SpineProcess, 1);
        return stored.Coin;
    }
};

TEST_F(LuckySpin, TheFreeSpinStopsEveryReelOnTheDrawnSymbolAndPaysItsPrize) {
    Open(spin());
    ASSERT_TRUE(spin().shown());
    EXPECT_EQ(Line(), "Lucky slot is available");
    EXPECT_EQ(spin().ImageSpineFree->sprite, spin().SpineFreeOn);
    int coins = record().Coin;

    Click("ButtonFreeSpine");
    Wait(0.5f);
    ASSERT_TRUE(spin().Spinning);
    EXPECT_EQ(record().GameSetting.SpineProcess, 1);
    Wait(4);
    Shot("spin_mid");
    // While the reels turn: another free press, the close button and the back key change nothing.
    ASSERT_EQ(Run("click UiSpine/ButtonFreeSpine"), "ok");
    ASSERT_EQ(Run("click UiSpine/ButtonClose"), "ok");
    ASSERT_EQ(Run("key back"), "ok");
    Wait(1);
    EXPECT_TRUE(spin().shown());
    EXPECT_EQ(State()["stack"].back(), "UiSpine");

    ASSERT_TRUE(WaitForPrize());
    int symbol = spin().IntItem;
    for (auto& reel : spin().listSpines)
        EXPECT_EQ(reel->RestingSymbol(), symbol);
    EXPECT_EQ(prize().TotalReward, TableCoin(symbol));
    Wait(1);
    Shot("spin_prize");
    // The prize covers the machine's close button, and the back key waits for the collect.
    ASSERT_EQ(Run("key back"), "ok");
    Wait(0.5f);
    EXPECT_TRUE(spin().shown());
    EXPECT_TRUE(prize().shown());

    Wait(3);
    Click("UiSpinReward/ButtonReward");
    Wait(1);
    EXPECT_FALSE(prize().shown());
    EXPECT_FALSE(spin().Spinning);
    EXPECT_EQ(record().Coin, coins + TableCoin(symbol));
    // Free spin used, video spin still there.
    EXPECT_EQ(Line(), "Come back tomorrow for a new spin");
    EXPECT_EQ(spin().ImageSpineFree->sprite, spin().SpineFreeOff);
    EXPECT_EQ(spin().ImageSpineAds->sprite, spin().SpineAdsOn);
    Click("ButtonFreeSpine");
    Wait(1);
    EXPECT_FALSE(spin().Spinning);

    Click("UiSpine/ButtonClose");
    Wait(1);
    EXPECT_FALSE(spin().shown());
}

TEST_F(LuckySpin, TheVideoSpinRunsByItselfAndUsesUpTheFreeSpinToo) {
    Open(spin());
    Click("ButtonAdsSpine");
    Wait(3);  // the video, then the machine's set-up
    ASSERT_TRUE(spin().Spinning);
    EXPECT_EQ(record().GameSetting.SpineAdsProcess, 1);
    EXPECT_EQ(record().GameSetting.SpineProcess, 1);
    ASSERT_TRUE(WaitForPrize());
    Wait(3.5f);
    int coins = record().Coin, won = prize().TotalReward;
    Click("UiSpinReward/ButtonReward");
    Wait(1);
    EXPECT_EQ(record().Coin, coins + won);
    EXPECT_EQ(spin().ImageSpineFree->sprite, spin().SpineFreeOff);
    EXPECT_EQ(spin().ImageSpineAds->sprite, spin().SpineAdsOff);
    Click("ButtonAdsSpine");
    Wait(3);
    EXPECT_FALSE(spin().Spinning);
}

TEST_F(LuckySpin, DoublingAPrizeForAVideoCreditsTwiceIt) {
    Open(spin());
    prize().OnStart(300);
    prize().Onshow();
    Wait(1);
    EXPECT_TRUE(Shown(prize().ButtonX2Reward));
    EXPECT_FALSE(Shown(prize().ButtonReward));
    EXPECT_EQ(prize().ImageCOinIcon->sprite, prize().Coin3);
    int coins = record().Coin;
    Click("ButtonX2Reward");
    Wait(3);
    EXPECT_EQ(prize().TotalReward, 600);
    EXPECT_EQ(prize().TextCoinReward->text, "600");
    EXPECT_FALSE(Shown(prize().ButtonReward))
        << "the late collect button stays away after doubling";
    Click("ButtonRewardAds");
    Wait(1);
    EXPECT_EQ(record().Coin, coins + 600);

    // An amount with no picture of its own keeps the icon shown before.
    prize().OnStart(250);
    EXPECT_EQ(prize().ImageCOinIcon->sprite, prize().Coin3);
}

TEST_F(LuckySpin, QuittingWhileTheReelsTurnStillPaysTheSpin) {
    int coins = record().Coin, won = 0;
    int stored = StoredCoinsAfterQuitting(5, won);
    EXPECT_EQ(stored, coins + won);
    EXPECT_GT(won, 0);
}

TEST_F(LuckySpin, QuittingOnThePrizeScreenPaysThePrize) {
    int coins = record().Coin, won = 0;
    int stored = StoredCoinsAfterQuitting(15, won);
    EXPECT_EQ(stored, coins + won);
    EXPECT_GT(won, 0);
}

TEST_F(LuckySpin, EverySymbolIsEquallyLikely) {
    eng::Random::Seed(20261225);
    std::array<int, 7> counts{};
    for (int i = 0; i < 7000; ++i)
        counts.at(size_t(game::UiSpine::DrawItem())) += 1;
    for (int n : counts)
        EXPECT_NEAR(n, 1000, 100);
}

TEST_F(LuckySpin, AStoredSpinCounterOutOfRangeStillSpinsOnceAndPays) {
    record().GameSetting.SpineProcess = 99;
    record().GameSetting.SpineAdsProcess = 99;
    Open(spin());
    EXPECT_EQ(spin().ImageSpineAds->sprite, spin().SpineAdsOff);
    Click("ButtonFreeSpine");
    ASSERT_TRUE(WaitForPrize());
    Wait(3.5f);
    int coins = record().Coin, won = prize().TotalReward;
    Click("UiSpinReward/ButtonReward");
    Wait(1);
    EXPECT_EQ(record().Coin, coins + won);
    EXPECT_EQ(record().GameSetting.SpineProcess, 1);
}

}  // namespace
