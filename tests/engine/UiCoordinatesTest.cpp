#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/UiCoordinates.h"
#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

// A damage number over a world point, and a coin flying from the world to a HUD counter, agree
// with the camera on a half-size screen and a moved, zoomed camera.
TEST(UiCoordinatesTest, WorldPointsAndCanvasPointsMeetOnTheScreen) {
    UiScene ui(540, 960);
    GameObject* camObject = ui.scene.CreateObject("Camera");
    Camera* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 12;
    camObject->transform().SetPosition({3, 4, -10});
    Canvas* canvas = ui.AddCanvas("Hud");

    Vec3 hit{5, 1, 0};
    Vec2 local = WorldToCanvasPosition(*cam, hit, *canvas);
    RectTransform* number = ui.AddRect("DamgeEffet", canvas->gameObject(), local, {10, 10});
    Vec2 onScreen = ui.CenterOf(number->gameObject());
    Vec2 expected = cam->WorldToScreenPoint(hit);
    EXPECT_NEAR(onScreen.x, expected.x, 1e-2f);
    EXPECT_NEAR(onScreen.y, expected.y, 1e-2f);
    // Canvas units are reference pixels: 2 world units at size 12 on a 1920-high canvas.
    Vec2 twoUp = WorldToCanvasPosition(*cam, hit + Vec3{0, 2, 0}, *canvas);
    EXPECT_NEAR(twoUp.y - local.y, 2 * 1920 / 24.0f, 1e-2f);

    RectTransform* coinIcon = ui.AddRect("ImageCoin", canvas->gameObject(), {-400, 850});
    Vec3 target = UiToWorldPosition(*cam, coinIcon->gameObject());
    EXPECT_EQ(target.z, 0);
    Vec2 back = WorldToCanvasPosition(*cam, target, *canvas);
    EXPECT_NEAR(back.x, -400, 1e-2f);
    EXPECT_NEAR(back.y, 850, 1e-2f);
}

}  // namespace
