// The home screen with its live chapter scene (the hero walking, twirling and firing on a copy of
// the current ground, the badges wiggling):
// - BM_HomeFrame: one frame at rest on the home screen (update, tweens, layout), with and
//   without the 1080 x 1920 software draw; heap allocations per frame as a counter.
// - BM_StartToHome: a fresh application to its first interactive home frame (the fade-in's
//   first frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/AllocCounter.h"
#include "bench/BenchGame.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetup.h"
#include "game/data/DataManager.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"
#include "game/screens/menu/UiController.h"

namespace {

struct Home : bench::GameApp {
    Home() {
        if (!loaded) std::abort();
    }
};

void BM_HomeFrame(benchmark::State& state) {
    Home h;
    // Past the tutorial, home again (no greeting or ad placeholder over it, as a player sees
    // it on most visits), and a full walk-and-shoot loop so every pool and cache is warm.
    h.SettledPlayer();
    game::UiController::Instance->BackUiHome();
    h.app.RunFrames(60 * 15);
    const bool draw = state.range(0) != 0;
    eng::Renderer* renderer = h.app.renderer();
    if (draw && !renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    if (draw)
        for (int i = 0; i < 10; ++i)
            renderer->Render(h.app.scene());
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        h.app.RunFrame();
        if (draw) renderer->Render(h.app.scene());
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_HomeFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StartToHome(benchmark::State& state) {
    for (auto _ : state) {
        Home h;
        // The home screen takes presses once its fade-in begins.
        while (!game::UiController::Instance || !game::UiController::Instance->CanvasUiHome ||
               !game::UiController::Instance->CanvasUiHome->IsShown())
            h.app.RunFrame();
        h.app.RunFrame();
        if (h.app.renderer()) h.app.renderer()->Render(h.app.scene());
    }
}
BENCHMARK(BM_StartToHome)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
