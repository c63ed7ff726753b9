// What reaches the pixels: sorting, mirroring, rotation, lines, clips and overlay passes.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;
using namespace rendertest;

using RenderFrame = SmallWorld;

TEST_F(RenderFrame, ClearsToTheCameraBackground) {
    // Replaces the fixture's opaque black, so the pixel read back can only match if Render clears
    // with the camera's own colour.
    camera->backgroundColor = Color::Hex("#5EC8F2");
    renderer->Render(scene);
    EXPECT_EQ(renderer->ReadPixel(5, 5), (Pixel{0x5E, 0xC8, 0xF2, 255}));
    EXPECT_EQ(renderer->ReadPixel(-1, 5), Pixel{}) << "outside the frame reads transparent";
}

TEST_F(RenderFrame, SortsByLayerThenOrderThenCreation) {
    struct Case {
        const char* name;
        const char *firstLayer, *secondLayer;
        int firstOrder, secondOrder;
        Pixel expected;  // first is red, second is blue, both over the same spot
    };
    // Each row isolates one sorting rule. The last sets order 100 in Background against -100 in
    // Foreground, and blue still wins because the order only counts within a layer.
    const Case cases[] = {
        {"later layer wins though created first", "Enemy", "Ground", 0, 0, kRed},
        {"higher order in the same layer wins", "Default", "Default", 5, 1, kRed},
        {"same layer and order: the later one", "Default", "Default", 0, 0, kBlue},
        {"layer beats a higher order", "Background", "Foreground", 100, -100, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = Sprite("test/red", {0, 0}, c.firstLayer, c.firstOrder);
        auto* b = Sprite("test/blue", {0, 0}, c.secondLayer, c.secondOrder);
        EXPECT_EQ(At({0, 0}), c.expected);
        // The rows share one scene, so both sprites must be gone at once; a leftover one could
        // cover the spot the next row reads.
        scene.DestroyImmediate(&a->gameObject());
        scene.DestroyImmediate(&b->gameObject());
    }
}

TEST_F(RenderFrame, MirrorsByFlagOrNegativeScaleAndRotates) {
    auto* s = Sprite("test/halves", {0, 0});  // red on the left, blue on the right
    EXPECT_EQ(At({-0.5f, 0}), kRed);
    EXPECT_EQ(At({0.5f, 0}), kBlue);
    s->flipX = true;
    EXPECT_EQ(At({-0.5f, 0}), kBlue);
    // Cleared first, so that the next check sees the mirroring of the negative scale alone.
    s->flipX = false;
    s->transform().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(At({-0.5f, 0}), kBlue);
    // Mirrored and turned 90 degrees counter-clockwise: the red half ends up on top.
    s->transform().SetLocalRotation(90);
    // Scale applies before rotation: red's local (-0.5, 0) becomes (0.5, 0), then turns to (0,
    // 0.5), which At reads at pixel (100, 50).
    EXPECT_EQ(At({0, 0.5f}), kRed);
    EXPECT_EQ(At({0, -0.5f}), kBlue);
}

TEST_F(RenderFrame, HiddenThingsAreNotDrawn) {
    auto* s = Sprite("test/red", {0, 0});
    // Each way of hiding is undone before the next is tried, so every black pixel has a single
    // cause.
    s->color.a = 0;
    EXPECT_EQ(At({0, 0}), kBlack) << "fully transparent";
    s->color.a = 1;
    s->SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kBlack) << "disabled";
    s->SetEnabled(true);
    s->gameObject().SetActive(false);
    EXPECT_EQ(At({0, 0}), kBlack) << "inactive object";
    s->gameObject().SetActive(true);
    s->color = Color{1, 1, 1, 0.5f};
    // Half of red's 255 over black is 127.5; the tolerance of 2 absorbs rounding in the blend.
    Pixel half = At({0, 0});
    EXPECT_NEAR(half.r, 128, 2) << "alpha blends over the background";
}

TEST_F(RenderFrame, CameraMovesAndTurnsTheView) {
    Sprite("test/red", {3, 0});
    // Moving the camera to x 3 brings the sprite at world (3, 0) to the middle of the 200 pixel
    // frame, which is pixel (100, 100).
    camera->transform().SetLocalPosition({3, 0, -10});
    renderer->Render(scene);
    EXPECT_EQ(renderer->ReadPixel(100, 100), kRed);
    // Round trip through the screen with a turned camera.
    camera->transform().SetLocalRotation(30);
    Affine2 m = camera->WorldToScreenMatrix(200, 200);
    // Applying the matrix and then its inverse must give the starting point back, which holds only
    // if Inverse undoes the rotation as well as the scale and offset.
    Vec2 back = m.Inverse().Apply(m.Apply({3.5f, 0.25f}));
    EXPECT_NEAR(back.x, 3.5f, 1e-4);
    EXPECT_NEAR(back.y, 0.25f, 1e-4);
}

TEST(RenderCamera, ReferenceScaleIsOneHundredPixelsPerUnit) {
    Scene scene;
    auto* cam = scene.CreateObject("Camera")->AddComponent<Camera>();
    // The camera's scale depends on these static sizes, so they are set before any conversion. At
    // 100 pixels per unit, 1920 pixels show 19.2 units from top to bottom.
    Screen::width = 1080;
    Screen::height = 1920;
    EXPECT_EQ(Camera::main(), cam);
    Vec2 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    // One unit right and one up from the centre (540, 960) gives 540 + 100 and 960 - 100.
    Vec2 p = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_FLOAT_EQ(p.x, 640);
    EXPECT_FLOAT_EQ(p.y, 860) << "world y up is screen y down";
    // Screen (0, 0) is the top left corner: 540 / 100 = 5.4 units left of the camera and 960 / 100
    // = 9.6 above it.
    Vec3 w = cam->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(w.x, -5.4f, 1e-4);
    EXPECT_NEAR(w.y, 9.6f, 1e-4);
    // The scene has no other camera, so disabling this one leaves main with nothing to return.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderFrame, ThickLineCoversItsWidthWithRoundCaps) {
    auto* line = scene.CreateObject("Aim")->AddComponent<LineRenderer>();
    line->points = {{-0.6f, 0, 0}, {0.6f, 0, 0}};
    line->startWidth = line->endWidth = 0.2f;  // 20 px
    line->startColor = line->endColor = Color{1, 1, 1, 1};
    line->roundCaps = true;
    // Half the width is 0.1, so 0.08 to either side lies inside the line and 0.13 lies outside.
    EXPECT_EQ(At({0, 0.08f}), kWhite);
    EXPECT_EQ(At({0, -0.08f}), kWhite);
    EXPECT_EQ(At({0, 0.13f}), kBlack);
    // The cap has a radius of 0.1 and reaches x 0.7, so 0.67 is covered though the last point is
    // at 0.6.
    EXPECT_EQ(At({0.67f, 0}), kWhite) << "the cap rounds past the end point";
    // In local space the turn stands the line upright, from y -0.6 to 0.6, and so covers (0, 0.5),
    // which the flat line left black.
    line->useWorldSpace = false;
    line->transform().SetLocalRotation(90);
    EXPECT_EQ(At({0, 0.5f}), kWhite) << "local points follow the object";
}

TEST_F(RenderFrame, TrailFollowsItsObjectAndFades) {
    auto* o = scene.CreateObject("Bullet");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = trail->endWidth = 0.1f;
    trail->startColor = trail->endColor = Color{1, 1, 1, 1};
    Time::Reset();
    // The object moves before the updates and the clock advances after them. These 11 steps take
    // about 0.18 s, well under the trail's 0.5 s, so the point passed at x -0.4 is still drawn.
    for (int i = 0; i <= 10; ++i) {  // from x -0.8 to 0 in 10 frames
        o->transform().SetLocalPosition({-0.8f + 0.08f * float(i), 0, 0});
        scene.Update(1 / 60.0f);
        scene.LateUpdate(1 / 60.0f);
        Time::Advance(1 / 60.0f);
    }
    EXPECT_EQ(At({-0.4f, 0}), kWhite);
    EXPECT_EQ(At({0.3f, 0}), kBlack) << "nothing ahead of the object";
    // The object now rests for 60 frames, a full second and twice the trail's time, so the points
    // left along the way expire.
    for (int i = 0; i < 60; ++i) {
        scene.Update(1 / 60.0f);
        scene.LateUpdate(1 / 60.0f);
        Time::Advance(1 / 60.0f);
    }
    EXPECT_LE(trail->pointCount(), 1) << "points older than the trail's time are gone";
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(trail->pointCount(), 0) << "re-enabled (pooled) trails start afresh";
}

TEST_F(RenderFrame, OverlayPassesDrawOverTheWorldInOrder) {
    Sprite("test/red", {0, 0});
    std::vector<int> calls;
    // Passes are registered statically, not on one renderer, and this lambda holds calls by
    // reference, so it must be removed before the test ends. It is added first with order 10 to
    // show that the order, not the time of adding, decides.
    int late = Renderer::AddOverlayPass(
        [&](Scene&, DrawList& list) {
            calls.push_back(2);
            list.FillRect({0, 0, 50, 50}, Color{0, 0, 1, 1});
        },
        10);
    int early = Renderer::AddOverlayPass(
        [&](Scene&, DrawList& list) {
            calls.push_back(1);
            list.FillRect({0, 0, 100, 100}, Color{1, 1, 1, 1});
        },
        0);
    renderer->Render(scene);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The white square is drawn first and the smaller blue one over it: (10, 10) lies in both,
    // (80, 80) only in the white one.
    EXPECT_EQ(renderer->ReadPixel(10, 10), kBlue);
    EXPECT_EQ(renderer->ReadPixel(80, 80), kWhite) << "over the world's red square";
    Renderer::RemoveOverlayPass(late);
    Renderer::RemoveOverlayPass(early);
    // Emptied so that any entry after the next Render could only come from a pass that was not
    // removed.
    calls.clear();
    renderer->Render(scene);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(renderer->ReadPixel(100, 100), kRed);
}

// The UI draws through these: clips, transforms, convex clips and sliced sprites.
TEST_F(RenderFrame, DrawListClipsTransformsAndSlices) {
    std::function<void(DrawList&)> draw;
    // One registered pass serves the whole test: it calls whatever frame last stored in draw.
    // Since it refers to that local, it is removed at the end.
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) { draw(list); });
    auto frame = [&](std::function<void(DrawList&)> f) {
        draw = std::move(f);
        renderer->Render(scene);
    };

    frame([](DrawList& l) {
        l.PushClip({0, 0, 100, 200});
        l.PushClip({50, 0, 150, 100});  // nested: only x 50..100, y 0..100 is left
        l.FillRect({0, 0, 200, 200}, Color{1, 0, 0, 1});
        l.PopClip();
        l.PopClip();
    });
    // A Rect is x, y, width and height, so the inner clip alone spans x 50 to 200. (125, 50) is
    // inside it but outside the outer clip; (25, 50) and (75, 150) are the reverse.
    EXPECT_EQ(renderer->ReadPixel(75, 50), kRed);
    EXPECT_EQ(renderer->ReadPixel(25, 50), kBlack);
    EXPECT_EQ(renderer->ReadPixel(125, 50), kBlack);
    EXPECT_EQ(renderer->ReadPixel(75, 150), kBlack);

    frame([](DrawList& l) {
        l.SetTransform(Affine2::TRS({100, 100}, 0, {2, 2}));
        l.FillCircle({0, 0}, 20, Color{1, 1, 1, 1});  // 40 px radius on the target
    });
    // The doubled radius ends at y 140 below the centre (100, 100), so 135 is inside and 145
    // outside.
    EXPECT_EQ(renderer->ReadPixel(100, 135), kWhite);
    EXPECT_EQ(renderer->ReadPixel(100, 145), kBlack);

    frame([](DrawList& l) {
        const Vec2 half[3] = {{0, 0}, {200, 0}, {0, 200}};  // the upper-left triangle
        l.SetConvexClip(half);
        l.FillRect({0, 0, 200, 200}, Color{1, 0, 0, 1});
        l.SetConvexClip({});
    });
    // The slanted side is where x + y = 200: 40 + 40 is inside it, 160 + 160 beyond.
    EXPECT_EQ(renderer->ReadPixel(40, 40), kRed);
    EXPECT_EQ(renderer->ReadPixel(160, 160), kBlack);

    // A sliced sprite keeps its 0.2-unit red edge at 20 px however far it is stretched.
    const VectorSprite& sliced = SpriteLibrary::Get("test/sliced");
    frame([&](DrawList& l) { l.SpriteInRect(sliced, {0, 50, 200, 100}); });
    // The rectangle covers y 50 to 150. With 20 px edges, x 10 and y 55 fall in the red border,
    // while x 30 and y 75 are already past it.
    EXPECT_EQ(renderer->ReadPixel(10, 100), kRed);
    EXPECT_EQ(renderer->ReadPixel(30, 100), kBlue);
    EXPECT_EQ(renderer->ReadPixel(100, 55), kRed);
    EXPECT_EQ(renderer->ReadPixel(100, 75), kBlue);
    Renderer::RemoveOverlayPass(id);
}

TEST_F(RenderFrame, SavesThePngItDrew) {
    Sprite("test/red", {0, 0});
    renderer->Render(scene);
    std::string error, path = ::testing::TempDir() + "render_frame.png";
    ASSERT_TRUE(renderer->SavePng(path, error)) << error;
    // A failed write returns false and puts the path in the error, instead of throwing.
    EXPECT_FALSE(renderer->SavePng("/nonexistent-dir/x.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}
