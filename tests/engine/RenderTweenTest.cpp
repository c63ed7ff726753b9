// Camera and sprite tweens ride on the general tween mechanism.
#include <gtest/gtest.h>

#include "engine/object/ColorSpace.h"

#include "engine/object/Scene.h"
#include "engine/render/RenderTweens.h"

using namespace eng;

TEST(RenderTween, CameraAndSpriteShortcuts) {
    TweenSystem tweens;
    Scene scene;
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    auto* sprite = scene.CreateObject("Tree")->AddComponent<SpriteRenderer>();
    sprite->color = Color{0.2f, 0.4f, 0.6f, 1};
    tween::OrthoSize(*cam, 7.6f, 1).SetEase(tween::Ease::Linear);
    tween::BackgroundColor(*cam, Color{0, 0, 0, 1}, 1).SetEase(tween::Ease::Linear);
    tween::Fade(*sprite, 0, 1).SetEase(tween::Ease::Linear);
    for (int i = 0; i < 5; ++i)
        tweens.Update(0.1f, 0.1f);
    EXPECT_NEAR(cam->orthographicSize, 8.6f, 1e-4);
    // The sky's colour travels through OKLCH (ColorSpaceTest), not straight through RGB.
    EXPECT_NEAR(cam->backgroundColor.b, MixOklch(Color::Hex("#7FCBEF"), {0, 0, 0, 1}, 0.5f).b,
                1e-4);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.4f) << "a fade leaves the colour alone";
    // Killing by object reaches a component's tweens; a destroyed sprite's tween dies quietly.
    tween::Kill(&cam->gameObject());
    tween::ColorTo(*sprite, Color{1, 0, 0, 1}, 1);
    scene.DestroyImmediate(&sprite->gameObject());
    for (int i = 0; i < 10; ++i)
        tweens.Update(0.1f, 0.1f);
    EXPECT_NEAR(cam->orthographicSize, 8.6f, 1e-4);
}
