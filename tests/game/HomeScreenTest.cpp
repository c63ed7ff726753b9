// The home screen as a player finds it: the fade-in, the counters, the hero on the live chapter
// scene, every button under its field's name, the daily day number and the new-day reset, the
// badges, the chapter pager, and a damaged record that still opens home.
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/platform/DeskSdkClient.h"
#include "game/screens/map/ChapterAnimation.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using game::RewardState;

// Drives the running app: a test edits record(), lets the home screen redraw from it, usually
// through Arrive, and then reads the controller's fields. Edits made after the redraw do not count
// for what is on show.
class Home : public fighttest::Driven {
  protected:
    game::UiController& ui() { return *game::UiController::Instance; }
    // Back home as after a run, the count-ups run out.
    void Arrive() {
        // Changes to the record have to come before this call. The 40 frames are about two thirds
        // of a second at 60 a second, enough for the counters to reach their final values.
        ui().BackUiHome();
        app.RunFrames(40);
    }
    // A caption is drawn twice, as text and as shadow, and both must be updated together. The
    // check is an EXPECT, so a mismatch is reported and the test goes on with the front text.
    static std::string Shown(const eng::Ref<eng::Text>& text, const eng::Ref<eng::Text>& shadow) {
        EXPECT_EQ(text->text, shadow->text);
        return text->text;
    }
    static bool Lit(const eng::Ref<game::NotificationEffect>& badge) {
        return badge->gameObject().activeSelf();
    }
};

TEST_F(Home, FadesInCountsUpAndShowsTheHeroWalkingOnTheCurrentChapter) {
    // Checked before Arrive: by the time the fixture hands over, the opening fade is finished and
    // its canvas is off.
    EXPECT_EQ(ui().ImageFading->color.a, 0);
    EXPECT_FALSE(ui().CanvasFading->enabled());
    record().Coin = 345;
    record().BestSore = 77;
    Arrive();
    EXPECT_EQ(Shown(ui().TextLevel, ui().TextLevelShadow), "关卡 1");
    EXPECT_EQ(Shown(ui().TextNumberLevel, ui().TextNumberLevelShadow), "1");
    EXPECT_EQ(Shown(ui().TextBestScore, ui().TextBestScroeShadow), "最佳记录 : 77");
    EXPECT_EQ(Shown(ui().TextCoin, ui().TextCoinShadow), "345");
    EXPECT_EQ(Shown(ui().TextChapter, ui().TextChapterShadow), "章节 1");
    EXPECT_EQ(Shown(ui().TextChapterProcess, ui().TextChapterProcessShadow), "1/16");
    // One level of sixteen is 1 / 16 = 0.0625.
    EXPECT_FLOAT_EQ(ui().ImageChapterProcess->fillAmount(), 0.0625f);

    game::ChapterAnimation& page = *ui().ListChapterAnimation[0];
    eng::GameObject* hero = ui().homeSkin();
    ASSERT_NE(hero, nullptr);
    // Only the start of the name is compared, so the instance may carry something after its
    // template's name.
    EXPECT_TRUE(hero->name.starts_with("STUDENT"));
    EXPECT_EQ(hero->transform().parent(), &page.transform());
    EXPECT_TRUE(ui().homeGun()->name.starts_with("MD34"));
    ASSERT_TRUE(page.Map);
    // The live scene takes the place of the chapter's still picture, so exactly one of the two may
    // be active.
    EXPECT_TRUE(page.Map->activeSelf());
    EXPECT_FALSE(page.ImageMap->gameObject().activeSelf());
    // Walking left, then twirling and firing twice, then back: the hero turns about.
    const float start = hero->transform().localPosition().x;
    app.RunFrames(90);
    EXPECT_LT(hero->transform().localPosition().x, start);
    bool turned = false;
    // Waits at most six seconds and stops at the first frame with a negative x scale, which is the
    // hero facing right. The exact length of the twirl and the shots therefore does not matter.
    for (int i = 0; i < 60 * 6 && !turned; ++i) {
        app.RunFrame();
        turned = hero->transform().localScale().x < 0;
    }
    EXPECT_TRUE(turned);
}

TEST_F(Home, EveryButtonIsPlacedUnderItsFieldsName) {
    game::UiController& u = ui();
    // Holds pointers to the controller's own references, so an empty field fails at the ASSERT
    // under its name instead of being followed.
    const std::vector<std::pair<const eng::Ref<game::UiButton>*, const char*>> buttons = {
        {&u.ButtonStart, "ButtonStart"},     {&u.ButtonEndless, "ButtonEndless"},
        {&u.ButtonSetting, "ButtonSetting"}, {&u.ButtonGunStore, "ButtonGunStore"},
        {&u.ButtonCostume, "ButtonCostume"}, {&u.ButtonStore, "ButtonStore"},
        {&u.ButtonAddCoin, "ButtonAddCoin"}, {&u.ButtonSlot, "ButtonSlot"},
        {&u.ButtonDaily, "ButtonDaily"},     {&u.ButtonPackDaily, "ButtonPackDaily"},
        {&u.ButtonVipUser, "ButtonVipUser"}, {&u.ButtonRate, "ButtonRate"},
        {&u.ButtonMission, "ButtonMission"}};
    for (auto [button, name] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(*button);
        EXPECT_EQ((*button)->gameObject().name, name);
        EXPECT_TRUE((*button)->gameObject().activeInHierarchy());
    }
    // Only the presence of the badges is checked here; when they light is the subject of a later
    // test.
    for (auto* badge :
         {&u.notificationEffectButonSpine, &u.notificationEffectButonSetting,
          &u.NotificationButtonPackDaily, &u.NotificationButtonVipUser, &u.NotiButtonGun,
          &u.NotiButtonOutFits, &u.NotiButtonShop, &u.NotiButtonAddCoin, &u.NotificationMission})
        EXPECT_TRUE(*badge);
}

TEST_F(Home, TheDailyButtonShowsTheDayToTake) {
    struct Case {
        int taken;
        bool takenToday;
        const char* shown;
    };
    // With today's reward taken the button shows the number of days taken, otherwise one more:
    // three taken shows 3 after today's and 4 before it.
    for (Case c :
         {Case{0, false, "1"}, Case{3, true, "3"}, Case{3, false, "4"}, Case{7, true, "7"}}) {
        SCOPED_TRACE(c.shown);
        auto& days = record().DailyReward.ListDalyReward;
        // The loop below indexes seven days, so a list of another length has to stop the test
        // first.
        ASSERT_EQ(days.size(), 7u);
        for (int i = 0; i < 7; ++i)
            days[size_t(i)].State = i < c.taken ? RewardState::Rewarded : RewardState::None;
        record().GameSetting.DailyReaward = c.takenToday;
        // Marks the first play's reset as already done. The captions are then refreshed directly
        // rather than through Arrive, so no daily reset can undo the days just set.
        record().GameSetting.FistPlay = true;
        ui().EffectTextOnStart();
        EXPECT_EQ(Shown(ui().TextDaily, ui().TextDailyShadow), c.shown);
    }
}

TEST_F(Home, ANewDayOfTheMonthResetsTheDayOnTheNextArrival) {
    game::GameSetting& g = record().GameSetting;
    Arrive();  // the first arrival past the tutorial: the first play's reset
    ASSERT_TRUE(g.FistPlay);
    // Marks the day's offers as used, so that a reset can be told from a record that was simply
    // left alone.
    auto spend = [&] {
        g.DailyReaward = true;
        g.SpineProcess = g.SpineAdsProcess = 1;
        g.PackCoinDaily = true;
    };
    spend();
    ASSERT_EQ(Run("clock set 2027-01-23T09:00:00"), "ok");  // same day, next month
    Arrive();
    // The date is a month on but the day number is the same, so nothing is reset. One day later
    // the number differs and the next arrival clears the flags and counts.
    EXPECT_TRUE(g.DailyReaward);
    EXPECT_EQ(g.SpineProcess, 1);

    ASSERT_EQ(Run("clock +1d"), "ok");
    Arrive();
    EXPECT_FALSE(g.DailyReaward);
    EXPECT_EQ(g.SpineProcess, 0);
    EXPECT_EQ(g.SpineAdsProcess, 0);
    EXPECT_FALSE(g.PackCoinDaily);

    // A finished week starts over at the reset.
    for (auto& day : record().DailyReward.ListDalyReward)
        day.State = RewardState::Rewarded;
    // Called directly, since no further change of date is needed to see that seven rewarded days
    // go back to None.
    ui().ResetDaily();
    for (auto& day : record().DailyReward.ListDalyReward)
        EXPECT_EQ(day.State, RewardState::None);
}

TEST_F(Home, BadgesLightForWhatIsWaiting) {
    struct Case {
        int spin, adSpin;
        bool video, packsTaken, spinLit;
    };
    // The spin badge lights when the ordinary spin is unused, or when the ad spin is unused and a
    // video is ready. With 1 and 0 it therefore depends on the video alone, and with 1 and 1 a
    // ready video does not help.
    for (Case c : {Case{0, 1, false, false, true}, Case{1, 0, true, true, true},
                   Case{1, 0, false, false, false}, Case{1, 1, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.spin << c.adSpin << c.video << c.packsTaken);
        game::GameSetting& g = record().GameSetting;
        g.SpineProcess = c.spin;
        g.SpineAdsProcess = c.adSpin;
        // The three offers are switched together, so the cases cover none taken and all taken, not
        // a mixture.
        g.PackCoinDaily = g.PackSpineDaily = g.PackX2coinDaily = c.packsTaken;
        // The video's availability has to be set before the badges are recomputed, because they
        // are not rechecked afterwards in this loop.
        ASSERT_EQ(Run(c.video ? "sdk video on" : "sdk video off"), "ok");
        ui().CheckNotificationButton();
        EXPECT_EQ(Lit(ui().notificationEffectButonSpine), c.spinLit);
        EXPECT_EQ(Lit(ui().NotificationButtonPackDaily), !c.packsTaken);
        EXPECT_TRUE(Lit(ui().NotificationButtonVipUser));
        EXPECT_TRUE(Lit(ui().notificationEffectButonSetting));
    }
    ui().EventNotiGun();
    EXPECT_TRUE(Lit(ui().NotiButtonAddCoin));
    EXPECT_FALSE(Lit(ui().NotiButtonGun)) << "no gun store, nothing to unlock";
}

TEST_F(Home, ThePagerOpensOnTheCurrentChapterAndMarksTheNextOneLocked) {
    // Chapters count from 1 and pages from 0, so chapter 3 opens on page 2.
    record().Chapter.CurrentChapter = 3;
    Arrive();
    eng::PageScroller& pager = *ui().ChapterPager;
    EXPECT_EQ(pager.currentPage(), 2);
    EXPECT_EQ(Shown(ui().TextChapter, ui().TextChapterShadow), "章节 3");
    EXPECT_FALSE(ui().IconLock->activeSelf());
    EXPECT_EQ(ui().homeSkin()->transform().parent(), &ui().ListChapterAnimation[2]->transform());

    // No frames run between this call and the checks, so the caption and the lock have to change
    // within it.
    pager.GoToPage(3, false);
    EXPECT_TRUE(ui().IconLock->activeSelf());
    EXPECT_EQ(Shown(ui().TextChapter, ui().TextChapterShadow), "章节 4");
    // Page 4 leaves the lock untouched, so it is still shown only because page 3 was visited just
    // before. Reordering these visits changes what is expected here.
    pager.GoToPage(4, false);
    EXPECT_TRUE(ui().IconLock->activeSelf()) << "two pages on, the lock stays as it was";
    EXPECT_EQ(Shown(ui().TextChapter, ui().TextChapterShadow), "敬请期待");
    pager.GoToPage(0, false);
    EXPECT_FALSE(ui().IconLock->activeSelf());
    EXPECT_FALSE(ui().homeSkin()->activeSelf()) << "an earlier chapter shows no hero";
}

TEST_F(Home, ADamagedRecordStillOpensHomeClampedForShowAndKeptAsItIs) {
    struct Case {
        int chapter, process, level;
        size_t levels;
    };
    Arrive();  // past the first play's daily reset, which does change the record
    // The first case has a chapter below the range, the second has chapter, progress and level too
    // high, and the third has a level of 21 with only 10 level entries.
    for (Case c : {Case{0, 1, 1, 64}, Case{99, 17, 999, 64}, Case{2, 5, 21, 10}}) {
        SCOPED_TRACE(testing::Message() << c.chapter << " " << c.process << " " << c.level);
        record().Chapter = {c.chapter, c.process};
        record().Level = c.level;
        record().levelDatas.resize(c.levels);
        // A full copy, taken after the damage and before the arrival, so the comparison proves
        // that opening home wrote nothing back to the record.
        const game::PlayerDataContain before = record();
        Arrive();
        EXPECT_EQ(record(), before);
        const int page = ui().ChapterPager->currentPage();
        EXPECT_GE(page, 0);
        EXPECT_LT(page, ui().ChapterPager->pageCount());
        EXPECT_LE(ui().ImageChapterProcess->fillAmount(), 1.0f);
        // Progress 17 would read 17/16 and fill the bar to 1.0625; the screen has to cap both
        // while the record keeps its 17.
        if (c.process > 16) {
            EXPECT_EQ(Shown(ui().TextChapterProcess, ui().TextChapterProcessShadow), "16/16");
        }
    }
}

}  // namespace
