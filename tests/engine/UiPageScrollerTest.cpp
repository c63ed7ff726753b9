#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PageScroller.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// Five full-screen pages, as the chapter map has.
struct Pager {
    UiScene ui;
    PageScroller* scroller;
    std::vector<int> changes;

    explicit Pager(int startingPage = 0) {
        Canvas* canvas = ui.AddCanvas("Canvas");
        RectTransform* view = ui.AddRect("Pages", canvas->gameObject(), {}, {1080, 1920});
        scroller = view->gameObject().AddComponent<PageScroller>();
        scroller->startingPage = startingPage;
        scroller->AddPageChangedListener([this](int p) { changes.push_back(p); });
        for (int i = 0; i < 5; ++i)
            ui.AddImage("Page" + std::to_string(i), view->gameObject());
        ui.Frame();
    }
    // A slow swipe of dx screen pixels over `frames` frames, then the release.
    void Swipe(float dx, int frames = 20) {
        Vec2 from{540, 960};
        ui.Frame({Down(from)});
        for (int i = 1; i <= frames; ++i)
            ui.Frame({Move(from + Vec2{dx * i / frames, 0})});
        ui.Frame({Up(from + Vec2{dx, 0})});
    }
    void Settle() { ui.Frames(40); }
    float PageX(int i) {
        return scroller->transform().GetChild(i)->gameObject().rectTransform()->anchoredPosition.x;
    }
};

TEST(UiPageScrollerTest, APartialSwipeSnapsBackAndOnePastHalfGoesToTheNextPage) {
    Pager p;
    p.Swipe(-300);  // under half a page, slowly
    EXPECT_TRUE(p.scroller->moving());
    p.Settle();
    EXPECT_EQ(p.scroller->currentPage(), 0);
    EXPECT_TRUE(p.changes.empty());
    EXPECT_FLOAT_EQ(p.PageX(0), 0);

    p.Swipe(-600);  // past half: the next page, reported once it has come to rest
    EXPECT_EQ(p.scroller->currentPage(), 1);
    EXPECT_TRUE(p.changes.empty());
    p.Settle();
    EXPECT_EQ(p.changes, std::vector<int>{1});
    EXPECT_FLOAT_EQ(p.PageX(1), 0);
    EXPECT_FLOAT_EQ(p.PageX(2), 1080);

    p.Swipe(700);  // and back
    p.Settle();
    EXPECT_EQ(p.changes, (std::vector<int>{1, 0}));
}

TEST(UiPageScrollerTest, AQuickShortFlickTurnsOnePage) {
    Pager p;
    p.Swipe(-200, 2);  // 200 px in two frames: 6000 px/s
    p.Settle();
    EXPECT_EQ(p.scroller->currentPage(), 1);
    EXPECT_EQ(p.changes, std::vector<int>{1});
}

TEST(UiPageScrollerTest, TheEndsHoldAndSnapBack) {
    Pager p;
    p.Swipe(900);  // before the first page
    EXPECT_GT(p.PageX(0), 0);
    EXPECT_LT(p.PageX(0), 900);  // resisting
    p.Settle();
    EXPECT_EQ(p.scroller->currentPage(), 0);
    EXPECT_FLOAT_EQ(p.PageX(0), 0);
    EXPECT_TRUE(p.changes.empty());
}

TEST(UiPageScrollerTest, StartingPageRestartAndGoToPage) {
    Pager p(2);
    EXPECT_EQ(p.scroller->currentPage(), 2);
    EXPECT_FLOAT_EQ(p.PageX(2), 0);
    p.scroller->GoToPage(4, false);
    EXPECT_EQ(p.changes, std::vector<int>{4});
    p.scroller->GoToPage(9, true);  // clamped; already there, nothing to report
    p.Settle();
    EXPECT_EQ(p.changes, std::vector<int>{4});
    p.scroller->GoToPage(1, true);
    p.ui.Frames(3);
    EXPECT_LT(p.PageX(1), 0);  // on its way
    p.Settle();
    EXPECT_EQ(p.changes, (std::vector<int>{4, 1}));
    p.scroller->startingPage = 3;
    p.scroller->Restart();  // as the map does when it opens: no event, straight there
    EXPECT_EQ(p.scroller->currentPage(), 3);
    EXPECT_FLOAT_EQ(p.PageX(3), 0);
    EXPECT_EQ(p.changes.size(), 2u);
}

TEST(UiPageScrollerTest, SnappingRunsWhileTheGameIsPaused) {
    Pager p;
    Time::timeScale = 0;
    p.Swipe(-700);
    p.Settle();
    Time::timeScale = 1;
    EXPECT_EQ(p.changes, std::vector<int>{1});
}

TEST(UiPageScrollerTest, ADisabledScrollerIgnoresSwipes) {
    Pager p;
    p.scroller->SetEnabled(false);
    p.Swipe(-700);
    p.Settle();
    EXPECT_EQ(p.scroller->currentPage(), 0);
    EXPECT_FLOAT_EQ(p.PageX(0), 0);
}

}  // namespace
