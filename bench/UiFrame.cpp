// Cost of the UI's share of a frame on a HUD-sized screen: 2 canvases with 80 images (bars,
// filled fills, nine-sliced buttons), 40 texts with shadows, 12 buttons and a five-page scroller.
// BM_UiRoute: layout and pointer routing with a tap on a bar every frame; BM_UiDraw: the canvas
// pass in the software renderer. Heap allocations per frame are shown as a counter (steady state:
// 0).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocCounter.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// The final true asks for an object with a RectTransform, which is what makes rectTransform()
// usable on the next step.
RectTransform* Rect(Scene& scene, GameObject& parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = scene.CreateObject("E", &parent.transform(), true)->rectTransform();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

void BuildHud(Scene& scene) {
    for (int c = 0; c < 2; ++c) {
        GameObject* canvasObject = scene.CreateObject("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>()->sortOrder = c;
        for (int i = 0; i < 40; ++i) {
            // Four columns 250 apart and ten rows 180 apart, from (-375, -800) for i = 0 to (375,
            // 820) for i = 39. The integer division i / 4 picks the row, so it must happen before
            // the cast.
            Vec2 pos{float(i % 4) * 250 - 375, float(i / 4) * 180 - 800};
            Image* back =
                Rect(scene, *canvasObject, pos, {220, 60})->gameObject().AddComponent<Image>();
            back->sprite = i % 3 == 0 ? "ui/bar_back" : "";
            back->color = Color::Hex("#B8B8B8");
            Image* fill =
                Rect(scene, back->gameObject(), {}, {220, 60})->gameObject().AddComponent<Image>();
            fill->sprite = i % 3 == 0 ? "ui/bar_fill" : "";
            fill->type = Image::Type::Filled;
            // Odd bars fill radially and even ones horizontally, all to 0.6, so both fill methods
            // are exercised.
            fill->fill = {i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal, 0, true, 0.6f};
            Text* shadow = Rect(scene, *canvasObject, pos + Vec2{3, 37}, {220, 50})
                               ->gameObject()
                               .AddComponent<Text>();
            Text* text = Rect(scene, *canvasObject, pos + Vec2{0, 40}, {220, 50})
                             ->gameObject()
                             .AddComponent<Text>();
            // Shadow and text get the same string, so each label is laid out and drawn twice, the
            // copies 3 units apart on both axes.
            shadow->text = text->text = "最佳记录 : " + std::to_string(i * 7);
            shadow->color = Color::Hex("#00000080");
        }
        for (int i = 0; i < 6; ++i) {
            Image* face = Rect(scene, *canvasObject,
                               {float(i % 3) * 330 - 330, 700 + float(i / 3) * 160}, {300, 120})
                              ->gameObject()
                              .AddComponent<Image>();
            face->sprite = "ui/button_primary";
            // The empty listener gives a click something to call without adding work of its own.
            face->gameObject().AddComponent<Button>()->AddListener([] {});
        }
    }
    // Relies on the last root being the second canvas. Another root created after the loop would
    // become the scroller's parent instead.
    GameObject* pages = &Rect(scene, *scene.roots().back(), {0, 0}, {1080, 600})->gameObject();
    pages->AddComponent<PageScroller>();
    for (int i = 0; i < 5; ++i)
        Rect(scene, *pages, {}, {1080, 600});
}

// The order matters: input is queued before EventSystem::Process reads it, time advances before
// deltaTime is passed on, and Input::EndFrame closes the frame last.
void Frame(Scene& scene, bool tap) {
    if (tap) {
        // A whole tap within one frame. On a 1080 x 1920 screen measured from the top left, (165,
        // 1760) is 375 left of and 800 below the centre, which is the middle of bar 0.
        Input::Push({PointerEvent::Kind::Down, {165, 1760}});
        Input::Push({PointerEvent::Kind::Up, {165, 1760}});
    }
    Time::Advance(1 / 60.0f);
    EventSystem::Process(scene);
    scene.Update(Time::deltaTime);
    scene.LateUpdate(Time::deltaTime);
    Input::EndFrame();
}

// The warm-up taps just as the measured frames do, so buffers used only by a click have grown
// before the baseline is read.
void BM_UiRoute(benchmark::State& state) {
    Scene scene;
    BuildHud(scene);
    for (int i = 0; i < 60; ++i)
        Frame(scene, true);
    uint64_t allocations = bench::AllocationCount();
    for (auto _ : state)
        Frame(scene, true);
    // kAvgIterations divides the total by the number of iterations, giving allocations per frame.
    state.counters["allocs/frame"] = benchmark::Counter(
        double(bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiRoute)->Unit(benchmark::kMicrosecond);

// The same frame as BM_UiRoute without the tap, so the difference between the two is the cost of
// handling a click.
void BM_UiIdle(benchmark::State& state) {
    Scene scene;
    BuildHud(scene);
    for (int i = 0; i < 60; ++i)
        Frame(scene, false);
    uint64_t allocations = bench::AllocationCount();
    for (auto _ : state)
        Frame(scene, false);
    state.counters["allocs/frame"] = benchmark::Counter(
        double(bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiIdle)->Unit(benchmark::kMicrosecond);

void BM_UiDraw(benchmark::State& state) {
    Scene scene;
    BuildHud(scene);
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    // Passes are registered on the Renderer class, not on this renderer, so this one outlives the
    // function unless removed by its id at the end.
    int pass = Renderer::AddOverlayPass(DrawCanvases);
    // Warm-up frames run the layout as well as the drawing; the timed loop only renders, drawing
    // the same settled scene each time.
    for (int i = 0; i < 60; ++i) {
        Frame(scene, false);
        renderer->Render(scene);
    }
    uint64_t allocations = bench::AllocationCount();
    for (auto _ : state)
        renderer->Render(scene);
    state.counters["allocs/frame"] = benchmark::Counter(
        double(bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
    Renderer::RemoveOverlayPass(pass);
}
BENCHMARK(BM_UiDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
