// The chapter map as a player uses it: the play button opens it on the current chapter with the
// newest open level preselected, stars and locks from the record, the replay pop-up of a won
// level, the page titles, and a damaged record that still opens it.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/screens/map/UiMap.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using game::LevelStatus;

// Drives the map through clicks, keys and frames. A test first shapes the live record with
// Progress, then calls Open, and reads the map after that, because stars, page and preselected
// level come from the record. Pages count from 0 while chapters and levels count from 1, so
// chapter 2 is page 1.
class Map : public fighttest::Driven {
  protected:
    game::UiMap& map() {
        return *dynamic_cast<game::UiMap*>(game::UiController::Instance->UiMap.get());
    }
    game::UiMapPopUp& popup() { return *map().UiMapPopUp; }
    // Levels up to `level` open, the given stars on the first ones, the record's chapter after
    // them.
    void Progress(int level, std::initializer_list<int> stars = {}) {
        record().Level = level;
        // A chapter has sixteen levels and both numbers count from 1: level 16 gives {1, 16},
        // level 21 gives {2, 5} and level 33 gives {3, 1}.
        record().Chapter = {(level - 1) / 16 + 1, (level - 1) % 16 + 1};
        auto& levels = record().levelDatas;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Index i holds level i + 1, so `level` itself is the last one open.
            levels[i].Status = int(i) < level ? LevelStatus::Unlock : LevelStatus::Lock;
            levels[i].Star = 0;
        }
        size_t i = 0;
        // Stars fill from level 1 upwards. The list must be no longer than levelDatas, as the
        // index is not checked.
        for (int s : stars)
            levels[i++].Star = s;
    }
    // The play button, the fade, the interstitial closed.
    void Open() {
        ASSERT_EQ(Run("click ButtonStart"), "ok");
        app.RunFrames(40);
        ASSERT_TRUE(map().shown());
        // The answer is ignored, so opening goes on even if this click is refused.
        Run("click CloseInter");
    }
    std::string Total(int page) { return map().ListParentMap[size_t(page)]->TextProcess->text; }
};

TEST_F(Map, PlayOpensTheCurrentChapterWithTheNewestLevelPreselectedAndStartsItOnce) {
    // Of the twenty stars given, sixteen entries belong to chapter 1 and the last four to chapter
    // 2, whose total is out of 16 * 3 = 48.
    Progress(21, {3, 3, 2, 3, 1, 3, 3, 3, 2, 3, 3, 1, 3, 2, 3, 3, 3, 2, 1, 3});
    Open();
    EXPECT_EQ(map().Scroller->currentPage(), 1);
    EXPECT_EQ(map().TextChapter->text, "章节 2");
    EXPECT_EQ(map().Map, 21);
    EXPECT_EQ(map().Chapter, 2);
    EXPECT_EQ(Total(1), "9/48");  // 3 + 2 + 1 + 3
    EXPECT_EQ(State()["stack"], Json::array({"UiMap"}));
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(map().ListNavMap[1]->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(map().ListNavMap[0]->transform().localScale().x, 0.5f);

    ASSERT_EQ(Run("click ButtonSelectMap"), "ok");
    ASSERT_EQ(Run("click ButtonSelectMap"), "ok") << "still on screen during the fade";
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Running"; }, 3));
    EXPECT_EQ(State()["IndexMap"], 21);
    EXPECT_FALSE(map().shown());
    EXPECT_EQ(play().PlayGameMission, 1) << "one start for two presses";
}

TEST_F(Map, AWonLevelOpensItsReplayAndALockedOneDoesNothing) {
    // Levels 17 to 22 get one star and 23 gets two; 24 is open without any.
    Progress(24, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 2});
    Open();
    // Level 30 lies past 24. The click itself is accepted, so the proof is that no pop-up opens
    // and the selection stays.
    ASSERT_EQ(Run("click ButtonMap30"), "ok");
    app.RunFrames(20);
    EXPECT_FALSE(popup().shown());
    EXPECT_EQ(map().Map, 24);

    ASSERT_EQ(Run("click ButtonMap23"), "ok");
    app.RunFrames(30);
    ASSERT_TRUE(popup().shown());
    EXPECT_EQ(popup().TextChapter->text, "Chapter 2");
    EXPECT_EQ(popup().TextChapterShadow->text, "Chapter 2");
    // Level 23 is the seventh of its chapter, 23 - 16 = 7. The figure is not a star sum, which
    // would be 8.
    EXPECT_EQ(popup().TextProcess->text, "7/ 16");
    EXPECT_EQ(popup().TextProcessShadow->text, "7/ 16");
    EXPECT_EQ(popup().Star, 2);
    EXPECT_TRUE(popup().ListStar[1]->activeSelf());
    EXPECT_FALSE(popup().ListStar[2]->activeSelf());

    // The path is needed because the home screen has a ButtonStart too.
    ASSERT_EQ(Run("click UiMapPopUp/ButtonStart"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Running"; }, 3));
    EXPECT_EQ(State()["IndexMap"], 23);
    EXPECT_FALSE(popup().shown());
}

TEST_F(Map, TheBackKeyClosesThePopUpThenTheMapBackToHome) {
    Progress(3, {2, 3});
    Open();
    ASSERT_EQ(Run("click ButtonMap1"), "ok");
    app.RunFrames(30);
    EXPECT_EQ(State()["stack"], Json::array({"UiMap", "UiMapPopUp"}));
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(20);
    EXPECT_FALSE(popup().shown());
    EXPECT_EQ(State()["stack"], Json::array({"UiMap"}));
    ASSERT_EQ(Run("key back"), "ok");
    app.RunFrames(40);
    EXPECT_FALSE(map().shown());
    EXPECT_TRUE(game::UiController::Instance->CanvasUiHome->enabled());
    EXPECT_EQ(State()["stack"], Json::array());
}

TEST_F(Map, PagesAreTitledByChapterAndTheLastOneIsComingSoon) {
    Progress(33);
    Open();
    EXPECT_EQ(map().Scroller->currentPage(), 2);
    EXPECT_EQ(map().TextChapter->text, "章节 3");
    // No frame runs before the title is read, so it has to change within the call.
    map().Scroller->GoToPage(4, false);
    EXPECT_EQ(map().TextChapter->text, "敬请期待");
    map().Scroller->GoToPage(0, false);
    EXPECT_EQ(map().TextChapter->text, "章节 1");
}

TEST_F(Map, ADamagedRecordOpensTheMapWithStarsKeptWithinThree) {
    // Each star is held to 0..3 before adding: 7, 3, -2, 1 count as 3 + 3 + 0 + 1 = 7.
    Progress(5, {7, 3, -2, 1});
    // Chapter 99 lands on the last page, while the preselected level still follows Level, 5.
    record().Chapter = {99, 17};
    record().levelDatas.resize(40);
    // Opening may correct what it shows but must leave the record itself as it was.
    const game::PlayerDataContain before = record();
    Open();
    EXPECT_EQ(record(), before);
    EXPECT_EQ(map().Scroller->currentPage(), map().Scroller->pageCount() - 1);
    EXPECT_EQ(Total(0), "7/48");
    EXPECT_EQ(Total(3), "0/48") << "levels past the saved list are locked";
    EXPECT_EQ(map().Map, 5);
}

}  // namespace
