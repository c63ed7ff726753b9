// The gun and costume stores driven as a tester drives them, each from a seeded record: what the
// store opens on, what tapping an item does, how each kind of locked item is had, the unlock
// dialog, the ad controller's rows, and an unlock in the saved record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/PageScroller.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/SaveFormat.h"
#include "game/platform/AdsController.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/NotificationEffect.h"
#include "tests/game/ShopFixture.h"

namespace {

using game::GunStatus;
using game::GunType;
using game::PlayerStatus;
using game::PlayerType;
using shoptest::Json;

// Writes the starting state straight into the live record, then works the store through clicks and
// reads the result from the shown texts and the record.
class GunStore : public shoptest::Shop {
  protected:
    // Coins, level, the equipped gun (owned) and further owned guns.
    void Seed(int coins, int level, GunType equipped = GunType::MD34,
              const std::vector<GunType>& owned = {}) {
        // Seed only adds ownership and never takes it away: a gun unlocked by an earlier Seed or a
        // purchase in the same test stays owned. The enum value is the index into Guns, so the two
        // must keep the same order.
        record().Coin = coins;
        record().Level = level;
        record().CurrentGun = equipped;
        record().Guns[size_t(equipped)].GunStatus = GunStatus::Unlock;
        for (GunType g : owned)
            record().Guns[size_t(g)].GunStatus = GunStatus::Unlock;
    }
    bool Owns(GunType g) { return record().Guns[size_t(g)].GunStatus == GunStatus::Unlock; }
    // The page a gun sits on, reached by swipes from the opening page 0.
    void ToPage(int page) {
        // The swipes are relative, so this lands on the right page only if the store opened on
        // page 0, as it does with the default MD34 equipped.
        for (int i = 0; i < page; ++i)
            NextPage();
    }
    // Gives "(none)" for a text that is not shown, which is how the tests tell a shut panel or a
    // hidden row.
    std::string Info(const std::string& name) { return Text("UIGunStore", name); }
};

TEST_F(GunStore, OpensOnTheEquippedGunsPageWithItsPanelShutAndNeverOnTheComingSoonPage) {
    struct Case {
        GunType equipped;
        const char* title;
    };
    // One gun from each of four pages; the title tells which page the store opened on.
    for (Case c : {Case{GunType::MD34, "短枪"}, Case{GunType::GX01, "机关枪"},
                   Case{GunType::KT01, "狙击枪"}, Case{GunType::PH02, "稀有枪支"}}) {
        Seed(0, 1, c.equipped);
        Open(guns());
        EXPECT_EQ(Info("TextTitle"), c.title) << game::EnumName(c.equipped);
        EXPECT_EQ(Info("Name"), "(none)") << "the panel opened by itself";
        EXPECT_EQ(Button("UIGunStore", "ButtonUnlock"), "absent");
        // The store is closed in each pass so that the next Open has to choose its page afresh
        // from the newly equipped gun.
        EXPECT_EQ(Click("UIGunStore/ButtonBack"), "ok");
        Wait(0.5f);
    }
}

TEST_F(GunStore, TappingAnOwnedGunEquipsItAtOnceAndTheNextRunHoldsIt) {
    // VIK01 is owned but MD34 is equipped, so the change below can only come from the tap; the
    // unlock button is not pressed.
    Seed(0, 3, GunType::MD34, {GunType::VIK01});
    Open(guns());
    ASSERT_EQ(Click("UIGunStore/VIK01"), "ok");
    EXPECT_EQ(record().CurrentGun, GunType::VIK01);
    // The button's caption tells the two states apart: this one for an owned gun, "解锁" for a
    // locked one.
    EXPECT_EQ(Info("TextButtonUnlock"), "装备");
    EXPECT_EQ(Info("TextDamge"), "伤害 : 12");
    EXPECT_EQ(Info("TextBullet"), "子弹 : 4");

    EXPECT_EQ(Click("UIGunStore/ButtonBack"), "ok");
    Wait(0.6f);
    EXPECT_TRUE(Screen("UIGunStore").empty());
    EXPECT_FALSE(Screen("UiHome").empty());
    ASSERT_EQ(Run("start level 1"), "ok");
    // The hero's gun is not a string in the state until the run has got far enough, so the test
    // waits for that before comparing the name.
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"]["gun"].is_string(); }));
    EXPECT_EQ(State()["hero"]["gun"], "VIK01");
}

// What the panel says and allows for each kind of locked gun, on both sides of its price or gate.
TEST_F(GunStore, ThePanelShowsHowEachLockedGunIsHad) {
    struct Case {
        const char* gun;
        int page, coins, level;
        const char* row;  // the row's text that shows, with its expected wording
        const char* says;
        const char* unlock;  // the unlock button: "on" or "off"
    };
    // Each gate is tried on both sides: 400 and 399 coins for VIK01, level 2 and 1 for MD35, level
    // 6 and 5 for M4A1. MD36 stays off even with 99999 coins at level 99.
    const Case cases[] = {
        {"VIK01", 0, 400, 1, "TextUnlockCoin", "400", "on"},      // Coin, exactly the price
        {"VIK01", 0, 399, 1, "TextUnlockCoin", "400", "off"},     // one coin short
        {"MD35", 0, 0, 1, "TextLevelDes", "关卡 2 解锁", "off"},  // Level, below its gate
        {"MD35", 0, 0, 2, "TextLevelDes", "免费", "on"},
        {"M4A1", 1, 0, 5, "TextAdsDes", "关卡 6 解锁", "off"},  // Ads, below its gate
        {"M4A1", 1, 0, 6, "TextAdsDes", "观看广告", "on"},
        {"MD36", 3, 99999, 99, "TextAdsDes", "(none)", "off"},  // Purchase: no row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gun) + " coins " + std::to_string(c.coins) + " level " +
                     std::to_string(c.level));
        // No row buys anything, so the guns under test stay locked and the rows do not affect each
        // other.
        Seed(c.coins, c.level);
        Open(guns());
        ToPage(c.page);
        ASSERT_EQ(Click(std::string("UIGunStore/") + c.gun), "ok");
        EXPECT_EQ(Info(c.row), c.says);
        EXPECT_EQ(Info("TextButtonUnlock"), "解锁");
        EXPECT_EQ(Button("UIGunStore", "ButtonUnlock"), c.unlock);
        // A greyed button must also refuse the press, not just look off. Run is used directly, as
        // there is no punch to wait for.
        if (std::string(c.unlock) == "off") {
            EXPECT_NE(Run("click UIGunStore/ButtonUnlock"), "ok");
        }
        EXPECT_EQ(Click("UIGunStore/ButtonBack"), "ok");
        Wait(0.5f);
    }
}

TEST_F(GunStore, BadgesLightWhereAGunCanBeHadNowAndNeverOnAPurchaseGun) {
    Seed(400, 2);
    // Asks the store's button itself, without opening the screen. A gun with no button counts as
    // having no badge.
    auto badge = [this](GunType g) {
        game::ButtonGun* b = guns().FindButton(g);
        return b && b->CheckNoti();
    };
    EXPECT_TRUE(badge(GunType::VIK01));   // 400 coins
    EXPECT_FALSE(badge(GunType::VIK02));  // 500
    EXPECT_TRUE(badge(GunType::MD35));    // level 2
    EXPECT_FALSE(badge(GunType::M4A1));   // level 6
    EXPECT_FALSE(badge(GunType::MD34));   // owned
    // Plenty of coins and a high level together still do not light the badge of a Purchase gun.
    record().Coin = 1000000;
    record().Level = 100;
    EXPECT_FALSE(badge(GunType::MD36));
}

TEST_F(GunStore, ACoinGunBoughtWithExactlyItsPriceLeavesNoCoinsAndCelebrates) {
    Seed(400, 1);
    Open(guns());
    ASSERT_EQ(Click("UIGunStore/VIK01"), "ok");
    ASSERT_EQ(Click("UIGunStore/ButtonUnlock"), "ok");
    Wait(1.0f);  // the coins count down over a second
    EXPECT_EQ(record().Coin, 0);
    EXPECT_TRUE(Owns(GunType::VIK01));
    // Buying also equips: the gun held changes from MD34 without a further tap.
    EXPECT_EQ(record().CurrentGun, GunType::VIK01);
    EXPECT_EQ(Text("UiUnlockGun", "TextDes"), "出色的解锁和体验新武器");
    EXPECT_EQ(Text("UiUnlockGun", "TextNameIteamUnlock"), "名字 : VIK01 短枪");
    EXPECT_EQ(Info("TextCoin"), "0");

    // Closing the dialog returns to the store as it was.
    ASSERT_EQ(Click("UiUnlockGun/ButonClose"), "ok");
    Wait(0.5f);
    EXPECT_TRUE(Screen("UiUnlockGun").empty());
    EXPECT_FALSE(Screen("UIGunStore").empty());
    // The whole stack is compared, so the dialog must be gone and the store still there, once and
    // alone.
    EXPECT_EQ(State()["stack"], Json::parse(R"(["UIGunStore"])"));
}

TEST_F(GunStore, AnAdsGunUnlocksOnlyOnAFullyWatchedVideoAtItsGate) {
    // Level 6 is exactly M4A1's gate, so the unlock button is on and only the video's result
    // decides.
    Seed(0, 6);
    Open(guns());
    NextPage();
    ASSERT_EQ(Click("UIGunStore/M4A1"), "ok");
    // The result is set before the press because the video is played and answered as part of it.
    // Code 0 stands for a video not watched to the end, 1 for a full one.
    ASSERT_EQ(Run("sdk result 0"), "ok");
    ASSERT_EQ(Click("UIGunStore/ButtonUnlock"), "ok");
    Wait(0.5f);
    EXPECT_FALSE(Owns(GunType::M4A1));
    EXPECT_TRUE(Screen("UiUnlockGun").empty());

    // After the failed try the gun is tapped again to bring its panel back before the second
    // press.
    ASSERT_EQ(Click("UIGunStore/M4A1"), "ok");  // the panel again
    ASSERT_EQ(Run("sdk result 1"), "ok");
    ASSERT_EQ(Click("UIGunStore/ButtonUnlock"), "ok");
    Wait(0.5f);
    EXPECT_TRUE(Owns(GunType::M4A1));
    EXPECT_EQ(record().CurrentGun, GunType::M4A1);
    EXPECT_FALSE(Screen("UiUnlockGun").empty());
}

TEST_F(GunStore, NoVideoLeavesTheGunLockedWithTheNoAdsTip) {
    Seed(0, 6);
    Open(guns());
    NextPage();
    ASSERT_EQ(Click("UIGunStore/M4A1"), "ok");
    ASSERT_EQ(Run("sdk video off"), "ok");
    ASSERT_EQ(Click("UIGunStore/ButtonUnlock"), "ok");
    // Read straight after the click's own half second, because a tip goes away by itself after a
    // while.
    EXPECT_EQ(State()["tip"], "暂无广告");
    EXPECT_FALSE(Owns(GunType::M4A1));
}

// The controller's UnlockGun row grants the selected Ads gun, and only once its gate is reached.
TEST_F(GunStore, TheAdControllersRowUnlocksTheSelectedAdsGunAtItsGateOnly) {
    game::AdsController& ads = *game::GameManager::Instance->AdsController;
    for (int level : {5, 6}) {
        Seed(0, level);
        Open(guns());
        NextPage();
        ASSERT_EQ(Click("UIGunStore/M4A1"), "ok");
        // Calls the reward directly, past the unlock button, which is off at level 5. The gate
        // must therefore hold in the reward itself. The gun it applies to is the one selected by
        // the tap above.
        ads.ShowAdReward(game::AdType::UnlockGun);
        Wait(0.3f);
        EXPECT_EQ(Owns(GunType::M4A1), level == 6) << "level " << level;
        // At level 5 the store is still open and must be closed for the next pass to open it anew.
        // Level 6 is the last pass, so nothing needs closing.
        if (level == 5) {
            EXPECT_EQ(Click("UIGunStore/ButtonBack"), "ok");
        }
        Wait(0.5f);
    }
}

TEST_F(GunStore, AnUnlockIsInTheRecordThePauseSaves) {
    Seed(400, 1);
    Open(guns());
    ASSERT_EQ(Click("UIGunStore/VIK01"), "ok");
    ASSERT_EQ(Click("UIGunStore/ButtonUnlock"), "ok");
    ASSERT_EQ(Run("pause"), "ok");
    // A fresh record is filled from the stored text, so the checks below speak of what was saved,
    // not of the live record. ASSERT stops the test if decoding fails, as the fields would then
    // mean nothing.
    game::PlayerDataContain saved;
    std::string error;
    ASSERT_TRUE(
        game::DecodeRecord(eng::Preferences::Current().GetString("DataPlayer"), saved, error))
        << error;
    EXPECT_EQ(saved.Coin, 0);
    EXPECT_EQ(saved.CurrentGun, GunType::VIK01);
    EXPECT_EQ(saved.Guns[size_t(GunType::VIK01)].GunStatus, GunStatus::Unlock);
}

TEST_F(GunStore, TheNotEnoughBulletsNoticeOpensTheStoreOutOfTheDark) {
    Seed(0, 1);
    ui().UiNotEnoughtBullet->Onshow();
    Wait(0.5f);
    ASSERT_EQ(Click("UiNotEnoughtBullet/ButtonGun"), "ok");
    Wait(1.0f);
    EXPECT_FALSE(Screen("UIGunStore").empty());
    EXPECT_TRUE(Screen("UiNotEnoughtBullet").empty());
    // Both flags must be down once the store is shown, and the fade below must have gone as well,
    // so the way from the notice ends with the store in full view.
    EXPECT_FALSE(play().ShowUiGunOnStart);
    EXPECT_FALSE(ui().ShowUiNotEnoughtBullet);
    EXPECT_TRUE(Screen("UiFading").empty()) << "the fade stayed dark";
}

// The gun store's counterpart for costumes, with the same rule in Seed: ownership is only added,
// and PlayerType is the index into DataPlayer.
class CostumeStore : public shoptest::Shop {
  protected:
    void Seed(int coins, int level, PlayerType worn = PlayerType::STUDENT,
              const std::vector<PlayerType>& owned = {}) {
        record().Coin = coins;
        record().Level = level;
        record().CurrentPlayer = worn;
        record().DataPlayer[size_t(worn)].playerStatus = PlayerStatus::Unlock;
        for (PlayerType p : owned)
            record().DataPlayer[size_t(p)].playerStatus = PlayerStatus::Unlock;
    }
    bool Owns(PlayerType p) {
        return record().DataPlayer[size_t(p)].playerStatus == PlayerStatus::Unlock;
    }
    std::string Info(const std::string& name) { return Text("UiCostume", name); }
};

TEST_F(CostumeStore, TappingAnOwnedCostumeWearsItAtOnce) {
    Seed(0, 1, PlayerType::STUDENT, {PlayerType::NURSE});
    Open(costumes());
    EXPECT_EQ(Info("TextTitle"), "免费皮肤");
    // Even with a worn costume the store opens with its item panel shut; the tap below brings up
    // the texts.
    EXPECT_EQ(Info("Name"), "(none)");
    ASSERT_EQ(Click("UiCostume/NURSE"), "ok");
    EXPECT_EQ(record().CurrentPlayer, PlayerType::NURSE);
    EXPECT_EQ(Info("TextButtonUnlock"), "装备");
    EXPECT_EQ(Info("TextHp"), "关卡 + 30 HP");
}

TEST_F(CostumeStore, ThePanelShowsHowEachLockedCostumeIsHad) {
    struct Case {
        const char* costume;
        int coins, level;
        const char* row;
        const char* says;
        const char* hp;
        const char* unlock;
    };
    // Both sides of each condition again: 250 and 249 coins, levels 10 and 9, levels 5 and 4. The
    // HP text is the same on both sides, so the bonus is shown whether or not the costume can be
    // had yet.
    const Case cases[] = {
        {"DOCTOR", 250, 1, "TextUnlockCoin", "250", "关卡 + 20 HP", "on"},
        {"DOCTOR", 249, 1, "TextUnlockCoin", "250", "关卡 + 20 HP", "off"},
        {"MECHANIC", 0, 9, "TextAdsDes", "关卡 10 解锁", "关卡 + 50 HP", "off"},
        {"MECHANIC", 0, 10, "TextAdsDes", "观看广告", "关卡 + 50 HP", "on"},
        {"NURSE", 0, 4, "TextLevelDes", "关卡 5 解锁", "关卡 + 30 HP", "off"},
        {"NURSE", 0, 5, "TextLevelDes", "免费", "关卡 + 30 HP", "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.costume) + " coins " + std::to_string(c.coins) + " level " +
                     std::to_string(c.level));
        Seed(c.coins, c.level);
        Open(costumes());
        ASSERT_EQ(Click(std::string("UiCostume/") + c.costume), "ok");
        EXPECT_EQ(Info(c.row), c.says);
        EXPECT_EQ(Info("TextHp"), c.hp);
        EXPECT_EQ(Button("UiCostume", "ButtonUnlock"), c.unlock);
        EXPECT_EQ(Click("UiCostume/ButtonBack"), "ok");
        Wait(0.5f);
    }
}

TEST_F(CostumeStore, ACoinCostumeCostsExactlyItsPriceAndIsWorn) {
    Seed(300, 1);
    Open(costumes());
    ASSERT_EQ(Click("UiCostume/DOCTOR"), "ok");
    ASSERT_EQ(Click("UiCostume/ButtonUnlock"), "ok");
    Wait(0.5f);
    // 300 coins less the price of 250 leaves 50.
    EXPECT_EQ(record().Coin, 50);
    EXPECT_TRUE(Owns(PlayerType::DOCTOR));
    EXPECT_EQ(record().CurrentPlayer, PlayerType::DOCTOR);
    // Costumes use the same dialog screen as guns, with their own wording and a name without a gun
    // type.
    EXPECT_EQ(Text("UiUnlockGun", "TextDes"), "太棒了该物品已解锁并使用");
    EXPECT_EQ(Text("UiUnlockGun", "TextNameIteamUnlock"), "名字 : 医生");
}

TEST_F(CostumeStore, APurchaseCostumeCannotBeHadHere) {
    Seed(1000000, 100);
    Open(costumes());
    for (int i = 0; i < 3; ++i)
        NextPage();
    EXPECT_EQ(Info("TextTitle"), "商店获得");
    ASSERT_EQ(Click("UiCostume/MUSICAN_ROYEL"), "ok");
    // Neither a million coins nor level 100 turns the button on, and the item's badge stays dark
    // too.
    EXPECT_EQ(Button("UiCostume", "ButtonUnlock"), "off");
    EXPECT_FALSE(costumes().FindButton(PlayerType::MUSICAN_ROYEL)->CheckNoti());
}

}  // namespace

namespace {

using StoreDoors = GunStore;

// The home screen's buttons open the stores, the special-offers button on its own page, and the
// gun badge lights once a gun can be had.
TEST_F(StoreDoors, TheHomeButtonsOpenTheStoresAndTheGunBadgeFollowsTheStore) {
    // With no coins at level 1 no gun can be had, so the badge checked after the first visit must
    // be dark.
    Seed(0, 1);
    ASSERT_EQ(Click("UiHome/ButtonGunStore"), "ok");
    Wait(1.2f);
    EXPECT_EQ(Info("TextTitle"), "短枪");
    ASSERT_EQ(Click("UIGunStore/ButtonBack"), "ok");
    Wait(0.6f);
    EXPECT_FALSE(ui().NotiButtonGun->gameObject().activeSelf());

    record().Coin = 400;  // VIK01's price
    // The way leads through the costume store on purpose for this check: the gun badge has to
    // light although the gun store has not been visited since the coins changed.
    ASSERT_EQ(Click("UiHome/ButtonCostume"), "ok");
    Wait(1.2f);
    EXPECT_EQ(Text("UiCostume", "TextTitle"), "免费皮肤");
    ASSERT_EQ(Click("UiCostume/ButtonBack"), "ok");
    Wait(0.6f);
    EXPECT_TRUE(ui().NotiButtonGun->gameObject().activeSelf());

    ASSERT_EQ(Click("UiHome/ButtonVipUser"), "ok");
    Wait(1.2f);
    // Page 2 is reached without a swipe; opened the plain way, this store starts on page 0.
    EXPECT_EQ(store().Scroller->currentPage(), 2);
}

// The stores are built when first opened. Until then their home badges are read from the layouts'
// buttons, the tables and the record, and must say what the built stores' buttons then say.
TEST_F(StoreDoors, TheBadgesOfStoresNotYetOpenedAnswerAsTheirButtonsWould) {
    // built() looks without building. The fixture's guns() and costumes() must not be used before
    // the last loop, since the first loop needs both stores unbuilt.
    ASSERT_EQ(ui().UIGunStore.built(), nullptr);
    ASSERT_EQ(ui().UiCostume.built(), nullptr);
    // A full copy to go back to. Seed cannot take ownership away, so without it the last case,
    // which owns everything, would spoil the first one when the list is run a second time.
    const game::PlayerDataContain start = record();
    struct Case {
        int coins, level;
        bool ownAll;
    };
    // In order: nothing to spend, exactly VIK01's price, level alone, plenty of both, and plenty
    // of both with everything owned already.
    const Case cases[] = {
        {0, 1, false}, {400, 1, false}, {0, 40, false}, {100000, 99, false}, {100000, 99, true}};
    auto seed = [&](const Case& c) {
        record() = start;
        Seed(c.coins, c.level);
        if (!c.ownAll) return;
        for (auto& gun : record().Guns)
            gun.GunStatus = GunStatus::Unlock;
        for (auto& costume : record().DataPlayer)
            costume.playerStatus = PlayerStatus::Unlock;
    };
    // One pair for each case, gun store first and costume store second, kept to compare with the
    // built stores.
    std::vector<std::pair<bool, bool>> unbuilt;
    for (const Case& c : cases) {
        seed(c);
        unbuilt.emplace_back(game::UIGunStore::UnbuiltNotice("Ui/GunStore"),
                             game::UiCostume::UnbuiltNotice("Ui/Costume"));
        // The home screen's own question must give the same answer, and the check after the loop
        // shows that asking it did not build the gun store.
        EXPECT_EQ(ui().CheckGunNotUnLock(), unbuilt.back().first);
    }
    EXPECT_EQ(ui().UIGunStore.built(), nullptr) << "a badge built the store";
    // Fixes two answers outright, since two versions that both said false throughout would still
    // agree: case 3 can afford something in each store, and case 4 has nothing left to unlock.
    EXPECT_TRUE(unbuilt[3].first && unbuilt[3].second);
    EXPECT_FALSE(unbuilt[4].first || unbuilt[4].second);
    // Runs the same cases in the same order against the real buttons; the stores are first built
    // here, by guns() and costumes().
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        seed(cases[i]);
        EXPECT_EQ(guns().HasNotice(), unbuilt[i].first);
        EXPECT_EQ(costumes().HasNotice(), unbuilt[i].second);
    }
}

}  // namespace
