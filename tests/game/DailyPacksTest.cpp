// The three daily packs: each paid with a video once a day, and what each one gives.
#include <string>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/game/RewardsFixture.h"

namespace {

// Works the packs through their own buttons. What was taken is read from the daily flags in
// record().GameSetting, what it paid from the rest of the record.
class DailyPacks : public rewardstest::Home {
  protected:
    // An empty reference counts as off instead of being followed.
    bool On(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
    // Presses a pack and sits through its video.
    void Take(const std::string& button) {
        Click(button);
        Wait(3);
    }
};

TEST_F(DailyPacks, TheCoinPackPaysItsCoinsOnceADayAndThenShowsItsTick) {
    Open(packs());
    ASSERT_TRUE(packs().shown());
    EXPECT_TRUE(On(packs().IconAdsCoin));
    EXPECT_FALSE(On(packs().IconTickCOin));
    int coins = record().Coin;

    Take("ButtonCoin");
    EXPECT_EQ(record().Coin, coins + 200);
    EXPECT_TRUE(record().GameSetting.PackCoinDaily);
    EXPECT_TRUE(On(packs().IconTickCOin));
    EXPECT_FALSE(On(packs().IconAdsCoin));
    Shot("packs_ticked");
    // A second press on the same day must leave the balance at +200, not +400.
    Take("ButtonCoin");
    EXPECT_EQ(record().Coin, coins + 200);

    // Reopened the same day: still taken; the other packs are still on offer.
    Click("ButtonCloses");
    Wait(1);
    Open(packs());
    EXPECT_TRUE(On(packs().IconTickCOin));
    EXPECT_TRUE(On(packs().IconAdsSpine));
    Take("ButtonCoin");
    EXPECT_EQ(record().Coin, coins + 200);
}

TEST_F(DailyPacks, TheSpinPackGivesTheUsedFreeSpinBack) {
    // Marks the free spin as used before the pack is taken; the pack has to bring the value back
    // to 0.
    record().GameSetting.SpineProcess = 1;
    Open(packs());
    Take("ButtonSpine");
    EXPECT_TRUE(record().GameSetting.PackSpineDaily);
    EXPECT_EQ(record().GameSetting.SpineProcess, 0);
    Click("ButtonCloses");
    Wait(1);
    // The slot's own screen confirms that the cleared value really makes a spin available.
    Open(spin());
    EXPECT_EQ(spin().TextTimeCountDown->text, "Lucky slot is available");
}

TEST_F(DailyPacks, DoubleCoinsCountForLevelGamesStartedThatDay) {
    Open(packs());
    Take("ButtonX2Coin");
    EXPECT_TRUE(record().GameSetting.PackX2coinDaily);
    Click("ButtonCloses");
    Wait(1);
    // Read before the level starts, so that the difference is the level's coins alone.
    int coins = record().Coin;
    ASSERT_TRUE(Begin("start level 1"));
    EXPECT_EQ(State()["XCoin"], 2);
    ASSERT_EQ(Run("shoot head"), "ok head");
    // Waits up to 6 s for the first coin to be credited, then 2 s more for the other nine: 10
    // coins at 2 each make 20.
    ASSERT_TRUE(WaitFor([&](const Json&) { return record().Coin > coins; }, 6));
    Wait(2);
    EXPECT_EQ(record().Coin, coins + 20) << "ten coins, two each";
}

TEST_F(DailyPacks, AnEndlessGameCountsCoinsOnceEvenWithThePack) {
    // Sets the flag directly, as if the video had been watched; an endless game must still start
    // with a factor of 1.
    record().GameSetting.PackX2coinDaily = true;
    ASSERT_EQ(Run("start endless"), "ok");
    Wait(1);
    EXPECT_EQ(State()["XCoin"], 1);
}

TEST_F(DailyPacks, ANewDayOffersAllThreeAgain) {
    // A reference into the live record, so the checks after ArriveHome see the flags as the new
    // day left them.
    game::GameSetting& setting = record().GameSetting;
    setting.FistPlay = true;
    game::DataManager::Instance->SaveTimeQuit();  // the day the player was last home
    setting.PackCoinDaily = setting.PackSpineDaily = setting.PackX2coinDaily = true;
    // The clock moves after SaveTimeQuit has stored the day; in the other order both days would be
    // equal and nothing would reset.
    ASSERT_EQ(Run("clock +1d"), "ok");
    ASSERT_TRUE(ArriveHome());
    EXPECT_FALSE(setting.PackCoinDaily || setting.PackSpineDaily || setting.PackX2coinDaily);
    // The new day brings up the daily reward first, so it is collected and closed before the packs
    // are opened.
    Click("ButtonReward");
    Wait(3);
    Open(packs());
    EXPECT_TRUE(On(packs().IconAdsCoin) && On(packs().IconAdsSpine) && On(packs().IconAdsX2Coin));
    EXPECT_FALSE(On(packs().IconTickCOin) || On(packs().IconTickSpine) ||
                 On(packs().IconTickX2Coin));
}

}  // namespace
