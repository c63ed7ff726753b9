/*
 * Drives the toast through its slide in, its stay and its slide out by running frames at 60 per
 * second and reading its height and text. The fixture builds the toast from its template into the
 * test's scene, and the tests then reach it through the controller's static Instance. They cover
 * the timing, the switch between text and coin toasts, a toast replaced while it is up, the tip
 * for a missing video, and a second controller.
 */
#include <string>

#include "SdkFixture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/platform/MineSDKManager.h"
#include "game/platform/PlatformComponents.h"
#include "game/screens/Register.h"
#include "game/screens/menu/UiTipsController.h"

namespace {

using game::UiTipsController;

// The toast as authored in its template.
class Tips : public sdktest::PlatformTest {
  protected:
    // The component types are registered and the scene is set before Instantiate, which needs both
    // to build the template there. Instance is read after one frame has run.
    void SetUp() override {
        PlatformTest::SetUp();
        eng::RegisterUiComponents();
        game::RegisterPlatformComponents();
        game::RegisterTips();
        eng::Resources::SetScene(&scene);
        eng::Resources::Instantiate("Ui/Tips");
        Frames(1);
        tips = UiTipsController::Instance;
        ASSERT_NE(tips, nullptr);
    }
    // Resources is global, so its scene pointer is reset here to keep a later test from reaching
    // this test's scene.
    void TearDown() override {
        PlatformTest::TearDown();
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    float Y() { return tips->rect->anchoredPosition.y; }
    bool TextShown() { return tips->textTips->activeSelf(); }
    bool CoinShown() { return tips->coinTips->activeSelf(); }
    // Runs whole frames for that much time.
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
    UiTipsController* tips = nullptr;
};

// The slide covers 130 to -130 in 0.5 s, so y is 0 after 0.25 s. The checks then fall at 1.95 s,
// with the toast still up, and at 2.05 s, when ShownTip is already empty although the slide out
// has just begun. At 2.55 s it is back at 130.
TEST_F(Tips, ATextToastSlidesInStaysTwoSecondsAndSlidesOut) {
    EXPECT_EQ(tips->ShownTip(), std::nullopt);
    tips->ShowTextTips("今天已上限");
    EXPECT_TRUE(TextShown());
    EXPECT_FALSE(CoinShown());
    EXPECT_FLOAT_EQ(Y(), 130);
    Run(0.25f);
    EXPECT_NEAR(Y(), 0, 1);  // linear: half way after half the slide
    Run(0.25f);
    EXPECT_FLOAT_EQ(Y(), -130);
    EXPECT_EQ(tips->ShownTip(), "今天已上限");
    Run(1.45f);
    EXPECT_FLOAT_EQ(Y(), -130);
    EXPECT_EQ(tips->ShownTip(), "今天已上限");
    Run(0.1f);
    EXPECT_EQ(tips->ShownTip(), std::nullopt);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Y(), 130);
}

TEST_F(Tips, ACoinToastHidesTheTextToast) {
    tips->ShowTextTips("任务未完成");
    tips->ShowCoinTips("获得 100 金币");
    EXPECT_TRUE(CoinShown());
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(tips->coinTipsText->text, "获得 100 金币");
    EXPECT_EQ(tips->ShownTip(), "获得 100 金币");
}

// The second toast comes at 1 s and jumps back to 130. Its own two seconds count from there: it is
// up at 1.9 s and gone at 2.05 s.
TEST_F(Tips, ASecondToastRestartsTheLifeAndTheSlide) {
    tips->ShowTextTips("first");
    Run(1);
    tips->ShowTextTips("second");
    EXPECT_FLOAT_EQ(Y(), 130);
    EXPECT_EQ(tips->ShownTip(), "second");
    Run(1.9f);
    EXPECT_EQ(tips->ShownTip(), "second");  // 2.9 s after the first: still up
    EXPECT_FLOAT_EQ(Y(), -130);
    Run(0.15f);
    EXPECT_EQ(tips->ShownTip(), std::nullopt);
}

TEST_F(Tips, NoVideoShowsTheNoAdTip) {
    Desk().settings.video = false;
    game::MineSDKManager::Instance().ShowReward([] {});
    EXPECT_EQ(tips->ShownTip(), "暂无广告");
}

TEST_F(Tips, ASecondControllerRemovesItself) {
    eng::Resources::Instantiate("Ui/Tips");
    // Gives the second controller a frame in which to remove itself before the roots are counted.
    Frames(1);
    EXPECT_EQ(UiTipsController::Instance, tips);
    int controllers = 0;
    for (eng::GameObject* root : scene.roots())
        if (root->GetComponent<UiTipsController>()) ++controllers;
    EXPECT_EQ(controllers, 1);
}

}  // namespace
