/*
 * Compares UI rectangles, positions and scale factors with values worked out by hand, then
 * compares UI that was hidden for a while with the same UI left visible. Apart from the scaler
 * test, which calls ScaleFactor directly, the tests build a UiScene, change RectTransforms, run a
 * layout or whole frames, and then read the positions back. The order matters, because a written
 * anchor or size shows up in the local position only after a layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    // The position, rotation and scale all come in through the local matrix, so a layout has to
    // run before this is called.
    return UiLayout::Bounds(UiLayout::LocalRect(rt), rt.LocalMatrix());
}

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float rotation;
    Vec2 scale;
    // For the centred row the anchor is the parent's centre (0, 0), so the pivot lands on (10,
    // 20); half of 100 x 50 to each side gives -40 to 60 across and -5 to 45 up. Where the anchors
    // span the parent, sizeDelta is added to that span: 400 - 20 = 380 wide for the 10 margin.
    UiRect expected;  // in the parent's local space; the parent is 400 x 200, pivot centred
};

// Rotation and scale work about the pivot. In the rotated row the rectangle reaches from (-100,
// -50) to its pivot at (0, 0); a quarter turn counter-clockwise maps (x, y) to (-y, x), which
// gives 0 to 50 across and -100 to 0 up.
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
        // The parent's centred pivot puts its local origin in the middle, so its edges are at -200
        // and 200 across, -100 and 100 up.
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

// The anchors span -200 to 200 across and -100 to 0 up, so the corners belong at (-190, -80) and
// (170, -40). The off-centre pivot is there to show that it has no say in where offsets put the
// corners.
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
        // The factors fit a 1080 x 1920 reference. Expand takes the smaller of the width and
        // height ratios, Shrink the larger: 1440 x 1920 has ratios 4/3 and 1, giving 1 and 4/3. A
        // match of 1 uses the height ratio alone; at 0.5 the ratios 2 and 1 blend to their
        // geometric mean, the square root of 2.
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
        // Expected places in screen pixels, where y grows downwards while UI y grows upwards; that
        // is why an offset of +50 up is subtracted. At 540 x 960 the scale is 0.5, so (100, 50)
        // becomes 50 right of and 25 above the centre (270, 480).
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
    // Anchored to the parent's top-right corner at (200, 100), so the anchored position (10, 0)
    // means the local position (210, 100).
    rt->anchorMin = rt->anchorMax = {1, 1};
    UiLayout::LayoutScene(ui.scene);
    ExpectNear(rt->localPosition().xy(), {210, 100}, "from anchoredPosition");

    rt->SetLocalPosition({0, 0, 5});  // a move tween or SetParent writes localPosition
    UiLayout::LayoutScene(ui.scene);
    // The anchored position is worked back from the local one: (0, 0) minus the anchor at (200,
    // 100).
    ExpectNear(rt->anchoredPosition, {-200, -100}, "from localPosition");
    EXPECT_EQ(rt->localPosition().z, 5);

    rt->anchoredPosition = {-10, -10};  // an anchored move tween
    // The anchor is now at (300, 100), and adding (-10, -10) gives (290, 90).
    parent->sizeDelta = {600, 200};     // and the parent grows: the anchor moves with it
    UiLayout::LayoutScene(ui.scene);
    ExpectNear(rt->localPosition().xy(), {290, 90}, "anchored again");

    // Re-parenting keeps the place on the screen.
    Vec2 before = ui.CenterOf(rt->gameObject());
    rt->SetParent(&canvas->transform());
    ExpectNear(ui.CenterOf(rt->gameObject()), before, "re-parented");
}

}  // namespace

// Hidden UI (inactive, or on a disabled canvas: a screen put away) is laid out as it shows again
// instead of every frame: whatever changed while it was hidden, it must come back where a layout
// every frame would have put it, and its components must see that place as soon as it shows.
struct Seen : Component {
    // Overwritten at each enable, so after a hide and show they hold what a component saw at the
    // moment of showing, before the next frame.
    Vec3 localAtEnable, worldAtEnable;
    void OnEnable() override {
        localAtEnable = transform().localPosition();
        worldAtEnable = transform().position();
    }
};

// A canvas holds Screen and Other; Screen holds Panel and Panel2, and Item sits in Panel. Hiding
// Screen therefore hides Item through two levels, while Other stays visible as a place to move it
// to.
struct HiddenUi {
    UiScene ui;
    RectTransform *screen, *panel, *panel2, *item, *other;
    Seen* seen;
    HiddenUi() {
        Canvas* canvas = ui.AddCanvas("Canvas");
        screen = ui.AddRect("Screen", canvas->gameObject(), {0, 0}, {800, 1200});
        panel = ui.AddRect("Panel", screen->gameObject(), {10, -20}, {200, 100});
        panel->anchorMin = panel->anchorMax = {1, 1};
        panel2 = ui.AddRect("Panel2", screen->gameObject(), {-30, 40}, {300, 50});
        panel2->anchorMin = panel2->anchorMax = {0, 0};
        item = ui.AddRect("Item", panel->gameObject(), {5, 5}, {20, 20});
        // Anchored to a corner, so that resizing the panel moves the item: at 200 x 100 its local
        // position is (-95, -45), at 400 x 300 it is (-195, -145).
        item->anchorMin = item->anchorMax = {0, 0};
        other = ui.AddRect("Other", canvas->gameObject(), {-100, 0}, {300, 300});
        seen = item->gameObject().AddComponent<Seen>();
        // Screen and Item each get a canvas of their own, since the cases hide either one by
        // disabling its canvas.
        screen->gameObject().AddComponent<Canvas>();
        item->gameObject().AddComponent<Canvas>();
        ui.Frame();
    }
};

TEST(UiLayoutTest, HiddenUiComesBackWhereAnEveryFrameLayoutPutsIt) {
    struct Case {
        const char* what;
        void (*change)(HiddenUi&);
        bool hideItemOnly = false;  // the item hidden under its shown panel
    } cases[] = {
        {"anchored position written",
         [](HiddenUi& h) {
             h.item->anchoredPosition = {30, 40};
         }},
        {"moved by its local position (a tween)",
         [](HiddenUi& h) {
             h.item->SetLocalPosition({7, 8, 0});
         }},
        {"parent resized",
         [](HiddenUi& h) {
             h.panel->sizeDelta = {400, 300};
         }},
        {"parent moved",
         [](HiddenUi& h) {
             h.panel->anchoredPosition = {-50, -60};
         }},
        {"parent stretched",
         [](HiddenUi& h) {
             h.panel->anchorMin = {0, 0};
         }},
        {"re-parented while hidden", [](HiddenUi& h) { h.item->SetParent(h.panel2, false); }},
        {"screen size changed",
         [](HiddenUi&) {
             // The screen size is global and outlives this run; the next UiScene sets it back to
             // 1080 x 1920.
             Screen::width = 1440;
             Screen::height = 2340;
         }},
        {"shown panel resized",
         [](HiddenUi& h) {
             h.panel->sizeDelta = {50, 30};
         },
         true},
        {"parent resized, then moved into a shown parent keeping its place",
         [](HiddenUi& h) {
             h.panel->sizeDelta = {400, 300};
             // This frame lets the visible run take in the new panel size before the item leaves.
             // The hidden run has to keep the same place, though its panel was resized out of
             // sight.
             h.ui.Frame();
             h.item->SetParent(h.other);
         }},
    };
    enum class Hide { None, Inactive, CanvasOff };
    struct Result {
        Vec3 panel, item, atShow, worldAtShow;
        Vec2 itemAnchored;
    };
    for (const Case& c : cases) {
        // Plays one case from a fresh scene: hide, change, show, with a frame after each step.
        // With Hide::None the show calls do nothing, which makes that run the reference for the
        // other two.
        auto run = [&](Hide hide) {
            HiddenUi h;
            GameObject& hideMe = c.hideItemOnly ? h.item->gameObject() : h.screen->gameObject();
            auto show = [&](bool on) {
                if (hide == Hide::Inactive) hideMe.SetActive(on);
                if (hide == Hide::CanvasOff) hideMe.GetComponent<Canvas>()->SetEnabled(on);
            };
            show(false);
            h.ui.Frame();
            c.change(h);
            h.ui.Frame();
            show(true);  // nothing when the change brought it back already
            Vec3 atShow = h.item->localPosition(), worldAtShow = h.item->position();
            // Deactivating makes OnEnable run again on return, so the values recorded there are
            // the ones to check. Disabling a canvas leaves the Seen component enabled, so there
            // the position is read right after showing.
            if (hide == Hide::Inactive) {
                atShow = h.seen->localAtEnable;
                worldAtShow = h.seen->worldAtEnable;
            }
            h.ui.Frame();
            return Result{h.panel->localPosition(), h.item->localPosition(), atShow, worldAtShow,
                          h.item->anchoredPosition};
        };
        Result shown = run(Hide::None);
        for (Hide hide : {Hide::Inactive, Hide::CanvasOff}) {
            Result hidden = run(hide);
            std::string what =
                std::string(c.what) + (hide == Hide::Inactive ? ", inactive" : ", canvas disabled");
            ExpectNear(hidden.panel.xy(), shown.panel.xy(), what.c_str());
            ExpectNear(hidden.item.xy(), shown.item.xy(), what.c_str());
            ExpectNear(hidden.itemAnchored, shown.itemAnchored, what.c_str());
            // The place seen on showing must already be the final one, not one that a later frame
            // corrects.
            ExpectNear(hidden.atShow.xy(), shown.item.xy(), what.c_str());
            ExpectNear(hidden.worldAtShow.xy(), shown.worldAtShow.xy(), what.c_str());
        }
    }
}
