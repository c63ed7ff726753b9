// Colours blended through OKLCH keep their colour; contrast ratios as the accessibility rules
// define them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/ColorSpace.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TweenSystem.h"

using namespace eng;

namespace {

Color Hex(const char* hex) {
    Color c;
    EXPECT_TRUE(Color::FromHex(hex, c)) << hex;
    return c;
}

TEST(ColorSpaceTest, ASkyBlendKeepsItsColourAllTheWay) {
    // Pairs of sky colours the fight tweens between; straight through RGB their middles are grey
    // or mud.
    const char* pairs[][2] = {{"#7FCBEF", "#F6C9A8"},
                              {"#F28B66", "#2E3A6E"},
                              {"#5EC8F2", "#F3C56B"},
                              {"#9A7FD1", "#58B8C8"}};
    for (auto& pair : pairs) {
        Color a = Hex(pair[0]), b = Hex(pair[1]);
        float least = std::min(ToOklch(a).C, ToOklch(b).C);
        for (int i = 0; i <= 16; ++i) {
            Color m = MixOklch(a, b, i / 16.0f);
            EXPECT_GE(ToOklch(m).C, 0.7f * least) << pair[0] << " to " << pair[1] << " at " << i;
        }
        Color end = MixOklch(a, b, 1);
        EXPECT_NEAR(end.r, b.r, 2e-3f);
        EXPECT_NEAR(end.g, b.g, 2e-3f);
        EXPECT_NEAR(end.b, b.b, 2e-3f);
    }
    // Straight through RGB the home blue and the dawn peach meet at the grey #C4CAC6.
    EXPECT_LT(ToOklch(Color::Lerp(Hex("#7FCBEF"), Hex("#F6C9A8"), 0.5f)).C, 0.02f);
    // A fade to white keeps the hue rather than spinning through others.
    Color towardsWhite = MixOklch(Hex("#3D7FE0"), Hex("#FFFFFF"), 0.5f);
    EXPECT_NEAR(ToOklch(towardsWhite).h, ToOklch(Hex("#3D7FE0")).h, 3);
}

TEST(ColorSpaceTest, TheCameraBackgroundTweenRunsThroughOklchAndEndsExactly) {
    TweenSystem tweens;
    Scene scene;
    Camera& camera = *scene.CreateObject("Camera")->AddComponent<Camera>();
    camera.backgroundColor = Hex("#7FCBEF");
    tween::BackgroundColor(camera, Hex("#F6C9A8"), 1).SetEase(tween::Ease::Linear);
    tweens.Update(0.5f, 0.5f);
    EXPECT_GT(ToOklch(camera.backgroundColor).C, 0.05f);
    tweens.Update(0.6f, 0.6f);
    EXPECT_EQ(camera.backgroundColor, Hex("#F6C9A8"));
}

TEST(ColorSpaceTest, ContrastRatios) {
    EXPECT_NEAR(ContrastRatio(Hex("#FFFFFF"), Hex("#000000")), 21, 0.01f);
    EXPECT_NEAR(ContrastRatio(Hex("#777777"), Hex("#777777")), 1, 1e-4f);
    EXPECT_NEAR(ContrastRatio(Hex("#FFFFFF"), Hex("#767676")), 4.54f, 0.02f);  // the 4.5 line
}

}  // namespace
