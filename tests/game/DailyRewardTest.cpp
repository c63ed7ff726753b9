// The seven-day reward at home: the day on offer, what collecting pays, and the calendar that
// decides when a day is new.
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SaveFormat.h"
#include "game/core/Coin.h"
#include "tests/game/RewardsFixture.h"

namespace {

using game::RewardState;

// Day numbers are 0-based here: Index 0 is day one and Index 6 the seventh. A test prepares the
// week with CollectedBefore, opens the screen with OpenDaily or ArriveHome, and presses
// ButtonReward.
class DailyReward : public rewardstest::Home {
  protected:
    std::string Label() { return daily().TextButtonReward->text; }
    // Days before `day` (0-based) collected on earlier days; today's reward not yet taken.
    void CollectedBefore(int day) {
        // CollectedBefore(2) leaves two days Rewarded and five None, which puts Index 2 on offer;
        // 7 fills the whole week. The flag cleared at the end says that today's reward is still
        // open.
        auto& days = record().DailyReward.ListDalyReward;
        for (int i = 0; i < 7; ++i)
            days[size_t(i)].State = i < day ? RewardState::Rewarded : RewardState::None;
        record().GameSetting.DailyReaward = false;
    }
    int MarksShown() {
        int n = 0;
        for (auto& mark : daily().ListReward)
            n += mark->activeSelf() ? 1 : 0;
        return n;
    }
    bool CoinsFlying() {
        for (auto& coin : play().ListCoin)
            if (coin && coin->gameObject().activeSelf()) return true;
        return false;
    }
    // The record as the store now holds it.
    game::PlayerDataContain Stored() {
        // Decodes the saved text instead of reading record(), so it shows what would survive a
        // restart. A text that does not decode fails the check but does not stop the test.
        game::PlayerDataContain stored;
        std::string error;
        EXPECT_TRUE(
            game::DecodeRecord(eng::Preferences::Current().GetString("DataPlayer"), stored, error))
            << error;
        return stored;
    }
};

TEST_F(DailyReward, FirstHomeOffersDayOneAndItsCoinsFlyToTheCounter) {
    ASSERT_TRUE(ArriveHome());
    ASSERT_TRUE(daily().shown());
    EXPECT_EQ(daily().Index, 0);
    EXPECT_EQ(Label(), "领取");
    EXPECT_EQ(daily().ImageDaily[0]->sprite, daily().NormalDayOn);
    EXPECT_EQ(MarksShown(), 0);
    Shot("daily_day1");
    int coins = record().Coin;

    Click("ButtonReward");
    Wait(0.4f);
    EXPECT_TRUE(CoinsFlying());
    EXPECT_EQ(record().Coin, coins) << "the burst's last coin pays";
    Wait(3);
    EXPECT_FALSE(CoinsFlying());
    EXPECT_EQ(record().Coin, coins + 100);
    EXPECT_FALSE(daily().shown());
    EXPECT_EQ(record().DailyReward.ListDalyReward[0].State, RewardState::Rewarded);

    // Reopened the same day: the collected day is lit and the button only closes.
    EXPECT_FALSE(ArriveHome());
    // ArriveHome did not bring the screen up this time, so it is opened directly. The button's
    // label has changed from "collect" to "close".
    OpenDaily();
    EXPECT_EQ(Label(), "关闭");
    EXPECT_EQ(daily().Index, 0);
    EXPECT_EQ(daily().ImageDaily[0]->sprite, daily().NormalDayOn);
    Click("ButtonReward");
    Wait(3);
    EXPECT_FALSE(daily().shown());
    EXPECT_EQ(record().Coin, coins + 100);
}

TEST_F(DailyReward, GunDaysEquipTheirGunAndThrowNoCoins) {
    const struct {
        int day;
        game::GunType gun;
    } cases[] = {{1, game::GunType::M4A1}, {6, game::GunType::SN01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day + 1);
        CollectedBefore(c.day);
        int coins = record().Coin;
        OpenDaily();
        EXPECT_EQ(daily().Index, c.day);
        EXPECT_EQ(MarksShown(), c.day);
        if (c.day == 6) Shot("daily_day7");
        Click("ButtonReward");
        Wait(0.9f);
        // Asked partway through the wait, because at its end even a real burst would have landed.
        EXPECT_FALSE(CoinsFlying());
        Wait(2);
        EXPECT_EQ(record().CurrentGun, c.gun);
        EXPECT_EQ(record().Guns[size_t(c.gun)].GunStatus, game::GunStatus::Unlock);
        EXPECT_EQ(record().Coin, coins);
        EXPECT_EQ(record().DailyReward.ListDalyReward[size_t(c.day)].State, RewardState::Rewarded);
    }
}

TEST_F(DailyReward, TheCalendarNeitherSkipsDaysNorTakesAMonthForADay) {
    ASSERT_EQ(Run("clock set 2026-12-23T08:30:00"), "ok");
    ASSERT_TRUE(ArriveHome());
    Click("ButtonReward");
    Wait(3);

    // Four days away: the next day on offer is still day 2.
    ASSERT_EQ(Run("clock +4d"), "ok");
    ASSERT_TRUE(ArriveHome());
    // Missed days do not move the index: one day was collected, so the second is on offer however
    // long the player was away.
    EXPECT_EQ(daily().Index, 1);
    EXPECT_EQ(Label(), "领取");
    Click("ButtonReward");
    Wait(3);

    // The same day number a month later is not a new day; a later hour is not either.
    ASSERT_EQ(Run("clock set 2027-01-27T09:00:00"), "ok");
    EXPECT_FALSE(ArriveHome());
    ASSERT_EQ(Run("clock +10h"), "ok");
    EXPECT_FALSE(ArriveHome());
    // Going back a day is a new day.
    ASSERT_EQ(Run("clock -1d"), "ok");
    // Any change of day counts, backwards too. Two days have been collected by now, so Index is 2.
    EXPECT_TRUE(ArriveHome());
    EXPECT_EQ(daily().Index, 2);
}

TEST_F(DailyReward, AfterTheSeventhDayTheWeekStartsAgainWithNoMarks) {
    CollectedBefore(7);
    // CollectedBefore cleared this flag; setting it again makes the seventh day today's, already
    // taken, so the button closes the screen without paying.
    record().GameSetting.DailyReaward = true;
    record().GameSetting.FistPlay = true;
    OpenDaily();
    EXPECT_EQ(MarksShown(), 7);
    EXPECT_EQ(daily().ImageDaily[6]->sprite, daily().Day7On);
    Click("ButtonReward");
    Wait(1);
    // Has to come before the clock moves, since the next visit is compared with the day stored
    // here.
    game::DataManager::Instance->SaveTimeQuit();  // the day the player was last home

    ASSERT_EQ(Run("clock +1d"), "ok");
    ASSERT_TRUE(ArriveHome());
    EXPECT_EQ(daily().Index, 0);
    EXPECT_EQ(MarksShown(), 0);
    EXPECT_EQ(Label(), "领取");
    // The week is cleared in the record itself; hiding the marks alone would not pass.
    for (const auto& day : record().DailyReward.ListDalyReward)
        EXPECT_EQ(day.State, RewardState::None);
}

TEST_F(DailyReward, CoinsStillInFlightReachTheStoreWhenTheGamePauses) {
    ASSERT_TRUE(ArriveHome());
    int coins = record().Coin;
    Click("ButtonReward");
    // At 0.6 s the coins are still out and the last one has not paid, so the 100 coins found in
    // the store come from the pause.
    Wait(0.6f);
    ASSERT_EQ(Run("pause"), "ok");
    EXPECT_EQ(Stored().Coin, coins + 100);
    EXPECT_EQ(Stored().DailyReward.ListDalyReward[0].State, RewardState::Rewarded);
    ASSERT_EQ(Run("resume"), "ok");
    Wait(3);
    // The last coin lands after the resume; paying again would give +200.
    EXPECT_EQ(record().Coin, coins + 100) << "the last coin finds nothing left to pay";
}

TEST_F(DailyReward, ACorruptDayIsStillOnOfferAndPaysOnce) {
    auto& days = record().DailyReward.ListDalyReward;
    CollectedBefore(2);
    // Neither value belongs to its enumeration. They are written after CollectedBefore, which
    // would otherwise overwrite the state.
    days[2].State = RewardState(7);
    days[2].Daily = game::Daily(42);
    int coins = record().Coin;
    OpenDaily();
    EXPECT_EQ(daily().Index, 2);
    Click("ButtonReward");
    Wait(3);
    // The 200 coins cannot have been looked up by the damaged Daily value, so the row's place in
    // the list has to be enough.
    EXPECT_EQ(record().Coin, coins + 200);
    EXPECT_EQ(days[2].State, RewardState::Rewarded);
}

}  // namespace
