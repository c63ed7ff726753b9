// The ad-reward store driven as a tester drives it: offers paid with several videos, the daily
// cap and the new day that lifts it, the special offers that carry the gun and costume no other
// store sells, and the page the special-offers button opens.
#include <string>

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "game/data/DataManager.h"
#include "tests/game/ShopFixture.h"

namespace {

using game::GunStatus;
using game::GunType;
using game::PlayerStatus;
using game::PlayerType;
using shoptest::Json;

class RewardStore : public shoptest::Shop {
  protected:
    // The store's list sits higher than the item stores'.
    void NextStorePage() { NextPage(940); }
    std::string Progress(int product) {
        const std::string shadow =
            "Offer" + std::to_string(product) + "/" + std::to_string(product) + "/TextPriceShadow";
        std::string shown = Text("UiStore", shadow + "/TextPrice");
        EXPECT_EQ(Text("UiStore", shadow), shown);
        return shown;
    }
    std::string Daily(int product) {
        return Text("UiStore", "Offer" + std::to_string(product) + "/TextEverydayNum");
    }
    void Watch(int product, const std::string& code = "1") {
        ASSERT_EQ(Run("sdk result " + code), "ok");
        ASSERT_EQ(Click("UiStore/" + std::to_string(product)), "ok");
        Wait(0.2f);
    }
};

TEST_F(RewardStore, AThreeVideoOfferGrantsOnEveryThirdVideoAndNeverShowsThreeOfThree) {
    record().Coin = 100;
    Open(store());
    EXPECT_EQ(Text("UiStore", "TextTitle"), "金币包");
    EXPECT_EQ(Progress(1), "0/3");
    Watch(1, "0");  // not watched to the end
    EXPECT_EQ(Progress(1), "0/3");
    Watch(1);
    EXPECT_EQ(Progress(1), "1/3");
    Watch(1);
    EXPECT_EQ(Progress(1), "2/3");
    EXPECT_EQ(record().Coin, 100);
    Watch(1);
    EXPECT_EQ(Progress(1), "0/3");
    EXPECT_EQ(record().Coin, 5100);
    EXPECT_EQ(Daily(1), "每日可领取次数：(1/5)");
    Json prefs = Record()["prefs"];
    EXPECT_EQ(prefs["AdsNum1"], 0);
    EXPECT_EQ(prefs["EverydayNum1"], 1);

    // A one-video offer grants on every video and keeps its own wording.
    const std::string wording = Progress(0);
    Watch(0);
    EXPECT_EQ(record().Coin, 7100);
    EXPECT_EQ(Progress(0), wording);
}

// Two packs a day: the third attempt of the day is refused without a video; the next date lifts
// the cap, the same day of a later month too, and an hour later does not.
TEST_F(RewardStore, TheDailyCapRefusesTheThirdPackOfTheDayAndANewDateLiftsIt) {
    struct Case {
        const char* clock;
        bool allowed;
    };
    for (Case c : {Case{"+2h", false}, Case{"+1d", true}, Case{"set 2027-01-25T10:00:00", true}}) {
        SCOPED_TRACE(c.clock);
        ASSERT_EQ(Run("clock set 2026-12-25T08:00:00"), "ok");
        record().Coin = 0;
        Open(store());
        Watch(0);
        Watch(0);
        EXPECT_EQ(record().Coin, 4000);
        EXPECT_EQ(Daily(0), "每日可领取次数：(2/5)");
        Watch(0);
        EXPECT_EQ(State()["tip"], "今天已上限");
        EXPECT_EQ(record().Coin, 4000);

        ASSERT_EQ(Run(std::string("clock ") + c.clock), "ok");
        Wait(3);  // the tip goes
        Watch(0);
        EXPECT_EQ(record().Coin, c.allowed ? 6000 : 4000);
        EXPECT_EQ(State()["tip"].is_null(), c.allowed);
        ASSERT_EQ(Click("UiStore/ButtonBack"), "ok");
        Wait(0.5f);
        for (const char* key : {"EverydayNum0", "EverydayDay0"})
            eng::Preferences::Current().DeleteKey(key);
    }
}

TEST_F(RewardStore, ASpecialOfferGrantsCoinsItsGunAndCostumeAndEquipsBoth) {
    record().Coin = 0;
    Open(store());
    NextStorePage();
    EXPECT_EQ(Text("UiStore", "TextTitle"), "特惠奖励");
    EXPECT_EQ(Progress(2), "0/2");
    Watch(2);
    Watch(2);
    EXPECT_EQ(record().Coin, 1500);
    EXPECT_EQ(record().CurrentGun, GunType::MD36);
    EXPECT_EQ(record().CurrentPlayer, PlayerType::MUSICAN_ROYEL);
    EXPECT_EQ(record().Guns[size_t(GunType::MD36)].GunStatus, GunStatus::Unlock);
    EXPECT_EQ(record().DataPlayer[size_t(PlayerType::MUSICAN_ROYEL)].playerStatus,
              PlayerStatus::Unlock);

    // The gun store, which cannot sell it, now shows it owned and equipped.
    ASSERT_EQ(Click("UiStore/ButtonBack"), "ok");
    Wait(0.5f);
    record().CurrentGun = GunType::MD34;
    Open(guns());
    for (int i = 0; i < 3; ++i)
        NextPage();
    ASSERT_EQ(Click("UIGunStore/MD36"), "ok");
    EXPECT_EQ(Text("UIGunStore", "TextButtonUnlock"), "装备");
    EXPECT_EQ(Button("UIGunStore", "ButtonUnlock"), "on");
    EXPECT_EQ(record().CurrentGun, GunType::MD36);
}

TEST_F(RewardStore, TheSpecialOffersButtonOpensOnTheVipPage) {
    store().ShowVip();
    Wait(1.2f);
    EXPECT_EQ(store().Scroller->currentPage(), 2);
    EXPECT_EQ(Text("UiStore", "TextTitle"), "特惠奖励");
    EXPECT_EQ(Button("UiStore", "4"), "on");
    EXPECT_EQ(Button("UiStore", "0"), "absent");
    ASSERT_EQ(Click("UiStore/ButtonBack"), "ok");
    Wait(0.5f);
    EXPECT_FALSE(store().ShowVipPack);
    Open(store());
    EXPECT_EQ(store().Scroller->currentPage(), 0);
}

}  // namespace
