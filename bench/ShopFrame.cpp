// Cost of a frame in the gun store with the stage firing: the model shoots twice per light cycle
// while the side lights pulse. range(0) 1 swipes to the next page every half second (the page's
// curtains close and open, its buttons come in one by one, the equipped gun selects itself);
// range(1) 1 draws each frame in the software renderer too. Heap allocations per frame are
// counters: firing alone makes none. SKYSHOT_ALLOC_TRACE=1 prints where the measured frames
// allocate.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/AllocCounter.h"
#include "bench/BenchGame.h"
#include "bench/FightAllocTrace.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PageScroller.h"
#include "game/GameSetup.h"
#include "game/data/DataManager.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/UIGunStore.h"

namespace {

// The game scene past its first second.
class Game : public bench::GameApp {
  public:
    Game() {
        if (!loaded) std::abort();
        app.RunFrames(60);
    }
};

void BM_GunStoreFrame(benchmark::State& state) {
    Game g;
    game::PlayerDataContain& record = game::DataManager::Instance->Data();
    record.GameSetting.TutorialCOmplete = true;
    record.Coin = 5000;
    record.Level = 30;
    g.Run("sdk inter off");
    auto* store = dynamic_cast<game::UIGunStore*>(game::UiController::Instance->UIGunStore.get());
    if (!store) {
        state.SkipWithError("no gun store in the scene");
        return;
    }
    store->Onshow();
    g.app.RunFrames(120);  // the fade, the reveal, the curtains, the lamp: the stage fires
    const bool paging = state.range(0) != 0, draw = state.range(1) != 0;
    eng::Renderer* renderer = g.app.renderer();
    if (draw && !renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    // Every page is seen once before measuring, so each has built what it keeps.
    for (int p = 1; p <= 4; ++p) {
        store->Scroller->GoToPage(p % 4, false);
        g.app.RunFrames(30);
        if (renderer) renderer->Render(g.app.scene());
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    int page = 0;
    bench::AllocTrace trace;
    for (auto _ : state) {
        uint64_t before = bench::AllocationCount();
        trace.Arm();
        if (paging && frames % 30 == 0) {
            page = (page + 1) % 4;
            store->Scroller->GoToPage(page, false);
        }
        g.app.RunFrame();
        if (draw) renderer->Render(g.app.scene());
        trace.Disarm();
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = double(allocations) / double(frames);
    trace.Report();
}
BENCHMARK(BM_GunStoreFrame)
    ->ArgNames({"paging", "draw"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
