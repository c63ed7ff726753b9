/*
 * Runs UI tweens to their halfway point and their end, then checks that killing a tween or
 * destroying its target stops it. Time is passed straight to TweenSystem::Update, so no scene
 * frames are needed.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

TEST(UiTweenTest, ColourFadeFillAndAnchoredMovesReachTheirEnds) {
    // Created before the first tween starts: the tween functions take no system, yet this one runs
    // them.
    TweenSystem tweens;
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    Image* bar = ui.AddImage("Bar", canvas->gameObject());
    Text* text = ui.AddRect("Text", canvas->gameObject())->gameObject().AddComponent<Text>();
    RectTransform* banner = ui.AddRect("Banner", canvas->gameObject(), {-1000, 0});

    tween::FillAmount(*bar, 0.25f, 0.5f).SetEase(tween::Ease::Linear);
    tween::Fade(*text, 0, 0.5f).SetEase(tween::Ease::Linear);
    tween::ColorTo(*bar, Color::Hex("#F0533D"), 0.5f);
    tween::AnchorPosX(*banner, 36, 0.5f).SetEase(tween::Ease::Linear);
    tweens.Update(0.25f, 0.25f);
    // Linear easing makes halfway values exact: 1 to 0.25 gives 0.625, and -1000 to 36 gives -482.
    // The colour tween sets no ease, so only its end is checked.
    EXPECT_NEAR(bar->fillAmount(), 0.625f, 1e-4f);
    EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(ui.CenterOf(banner->gameObject()).x, 540 - 482, 1e-3f);  // halfway on screen
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_EQ(bar->color, Color::Hex("#F0533D"));
    EXPECT_EQ(text->color, (Color{1, 1, 1, 0}));
    EXPECT_FLOAT_EQ(banner->anchoredPosition.x, 36);

    // Killing the element's object stops them all; destroying it leaves nothing behind.
    tween::AnchorPos(*banner, {0, 500}, 1);
    tween::Fade(*text, 1, 1);
    // Counts one, as the banner's earlier move has already finished.
    EXPECT_EQ(tween::Kill(&banner->gameObject()), 1);
    ui.scene.Destroy(&text->gameObject());
    ui.scene.FlushDestroyed();
    // Long enough to finish both tweens, had they survived.
    tweens.Update(1, 1);
    EXPECT_FLOAT_EQ(banner->anchoredPosition.y, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
