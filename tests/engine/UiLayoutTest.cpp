#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/UiTestScene.h"

using namespace eng;
using namespace uitest;

namespace {

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// The child's rectangle as its parent sees it: the bounding box of its transformed corners.
UiRect BoundsInParent(const RectTransform& rt) {
    return UiLayout::Bounds(UiLayout::LocalRect(rt), rt.LocalMatrix());
}

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float rotation;
    Vec2 scale;
    UiRect expected;  // in the parent's local space; the parent is 400 x 200, pivot centred
};

TEST(UiLayoutTest, RectanglesFollowAnchorsPivotRotationAndScale) {
    const LayoutCase cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         0,
         {1, 1},
         {{-40, -5}, {60, 45}}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {10, 10},
         0,
         {1, 1},
         {{-195, -95}, {-185, -85}}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {10, 10},
         0,
         {1, 1},
         {{185, 85}, {195, 95}}},
        {"stretched with a 10 margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         0,
         {1, 1},
         {{-190, -90}, {190, 90}}},
        {"stretched along the top",
         {0, 1},
         {1, 1},
         {.5f, 1},
         {0, -10},
         {0, 40},
         0,
         {1, 1},
         {{-200, 50}, {200, 90}}},
        {"stretched with an off-centre pivot",
         {0, 0},
         {1, 1},
         {0, 0},
         {10, 10},
         {-20, -20},
         0,
         {1, 1},
         {{-190, -90}, {190, 90}}},
        {"rotated about a top-right pivot",
         {.5f, .5f},
         {.5f, .5f},
         {1, 1},
         {0, 0},
         {100, 50},
         90,
         {1, 1},
         {{0, -100}, {50, 0}}},
        {"scaled about a bottom-left pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {10, 10},
         0,
         {2, 3},
         {{0, 0}, {20, 30}}},
        {"mirrored about a left pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, .5f},
         {30, 0},
         {20, 10},
         0,
         {-1, 1},
         {{10, -5}, {30, 5}}},
    };
    for (const LayoutCase& c : cases) {
        UiScene ui;
        Canvas* canvas = ui.AddCanvas("Canvas");
        RectTransform* parent = ui.AddRect("Parent", canvas->gameObject(), {0, 0}, {400, 200});
        RectTransform* rt = ui.AddRect("Child", parent->gameObject());
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        rt->SetLocalRotation(c.rotation);
        rt->SetLocalScale({c.scale.x, c.scale.y, 1});
        UiLayout::LayoutScene(ui.scene);
        UiRect got = BoundsInParent(*rt);
        ExpectNear(got.min, c.expected.min, c.what);
        ExpectNear(got.max, c.expected.max, c.what);
    }
}

TEST(UiLayoutTest, OffsetsAreTheCornersDistancesFromTheirAnchors) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    RectTransform* parent = ui.AddRect("Parent", canvas->gameObject(), {0, 0}, {400, 200});
    RectTransform* rt = ui.AddRect("Child", parent->gameObject());
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0.5f};
    rt->pivot = {0.25f, 0.75f};
    rt->SetOffsets({10, 20}, {-30, -40});
    UiLayout::LayoutScene(ui.scene);
    UiRect got = BoundsInParent(*rt);
    ExpectNear(got.min, {-200 + 10, -100 + 20}, "min");
    ExpectNear(got.max, {200 - 30, 0 - 40}, "max");
    ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rt->offsetMax(), {-30, -40}, "offsetMax");
}

TEST(UiLayoutTest, ScalerFactorsPerMode) {
    struct Case {
        ScaleMode mode;
        float match;
        Vec2 screen;
        float factor;
    } cases[] = {
        {ScaleMode::Expand, 0, {1080, 1920}, 1},
        {ScaleMode::Expand, 0, {540, 960}, 0.5f},
        {ScaleMode::Expand, 0, {1440, 1920}, 1},
        {ScaleMode::Expand, 0, {1080, 2340}, 1},
        {ScaleMode::Shrink, 0, {1440, 1920}, 4.0f / 3},
        {ScaleMode::Shrink, 0, {1080, 2340}, 2340.0f / 1920},
        {ScaleMode::MatchWidthOrHeight, 1, {1080, 2340}, 2340.0f / 1920},
        {ScaleMode::MatchWidthOrHeight, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.mode = c.mode;
        s.match = c.match;
        EXPECT_NEAR(s.ScaleFactor(c.screen), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(UiLayoutTest, RootCanvasCoversTheScreenAtItsScale) {
    // A half-size window: everything lands at half its reference place; a taller screen keeps
    // top-anchored elements at the top and the full reference width on screen.
    struct Case {
        int w, h;
        Vec2 centred, topLeft;
    } cases[] = {
        {1080, 1920, {540 + 100, 960 - 50}, {50, 50}},
        {540, 960, {270 + 50, 480 - 25}, {25, 25}},
        {1080, 2340, {540 + 100, 1170 - 50}, {50, 50}},
        {1440, 1920, {720 + 100, 960 - 50}, {50, 50}},
    };
    for (const Case& c : cases) {
        UiScene ui(c.w, c.h);
        Canvas* canvas = ui.AddCanvas("Canvas");
        RectTransform* centred = ui.AddRect("Centred", canvas->gameObject(), {100, 50});
        RectTransform* corner = ui.AddRect("Corner", canvas->gameObject(), {50, -50});
        corner->anchorMin = corner->anchorMax = {0, 1};
        ExpectNear(ui.CenterOf(centred->gameObject()), c.centred, "centred");
        ExpectNear(ui.CenterOf(corner->gameObject()), c.topLeft, "top-left");
    }
}

TEST(UiLayoutTest, TheLaterOfLocalAndAnchoredPositionWins) {
    UiScene ui;
    Canvas* canvas = ui.AddCanvas("Canvas");
    RectTransform* parent = ui.AddRect("Parent", canvas->gameObject(), {0, 0}, {400, 200});
    RectTransform* rt = ui.AddRect("Child", parent->gameObject(), {10, 0});
    rt->anchorMin = rt->anchorMax = {1, 1};
    UiLayout::LayoutScene(ui.scene);
    ExpectNear(rt->localPosition().xy(), {210, 100}, "from anchoredPosition");

    rt->SetLocalPosition({0, 0, 5});  // a move tween or SetParent writes localPosition
    UiLayout::LayoutScene(ui.scene);
    ExpectNear(rt->anchoredPosition, {-200, -100}, "from localPosition");
    EXPECT_EQ(rt->localPosition().z, 5);

    rt->anchoredPosition = {-10, -10};  // an anchored move tween
    parent->sizeDelta = {600, 200};     // and the parent grows: the anchor moves with it
    UiLayout::LayoutScene(ui.scene);
    ExpectNear(rt->localPosition().xy(), {290, 90}, "anchored again");

    // Re-parenting keeps the place on the screen.
    Vec2 before = ui.CenterOf(rt->gameObject());
    rt->SetParent(&canvas->transform());
    ExpectNear(ui.CenterOf(rt->gameObject()), before, "re-parented");
}

}  // namespace
