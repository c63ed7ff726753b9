// One engine frame in steady play: 1,000 running tweens (moves, rotations, scales, shakes and
// looping timer sequences) and the frame phases around them. Reports the time per frame and the
// heap allocations per frame, which should be zero.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

using namespace eng;
using namespace eng::tween;

constexpr float kFrame = 1.0f / 60;
constexpr int kTweens = 1000;

// Every kind the game keeps running for a long while, looping forever.
void StartTweens(Scene& scene, int& ticks) {
    for (int i = 0; i < kTweens; ++i) {
        Transform& tf = scene.CreateObject("T")->transform();
        float d = 0.5f + 0.001f * float(i);
        switch (i % 5) {
            case 0:
                MoveLocal(tf, {3, 1, 0}, d).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                RotateLocal(tf, -360, d, RotateMode::Add)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            case 2:
                Scale(tf, 1.1f, d).SetLoops(-1, LoopType::Yoyo);
                break;
            case 3:
                ShakeRotation(tf, d, 2, 10, 90).SetLoops(-1);
                break;
            case 4:
                NewSequence(&tf)
                    .AppendInterval(0.25f)
                    .AppendCallback([&ticks] { ++ticks; })
                    .Append(MoveLocalY(tf, 2, d).SetEase(Ease::InOutSine))
                    .SetLoops(-1);
                break;
        }
    }
}

void Frame(Scene& scene, TweenSystem& tweens) {
    Time::Advance(kFrame);
    scene.Update(Time::deltaTime);
    tweens.Update(Time::deltaTime, Time::unscaledDeltaTime);
    scene.LateUpdate(Time::deltaTime);
    scene.FlushDestroyed();
}

void BM_EngineFrame(benchmark::State& state) {
    Time::Reset();
    Scene scene;
    TweenSystem tweens;
    int ticks = 0;
    StartTweens(scene, ticks);
    for (int i = 0; i < 120; ++i)
        Frame(scene, tweens);  // past every first-frame set-up

    uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        Frame(scene, tweens);
    uint64_t allocations = bench::AllocationCount() - before;

    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["tweens"] = double(tweens.ActiveCount());
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Short tweens made and finished all the time (the game's jumps, punches and delayed calls):
// their slots are reused, so making one allocates nothing once the pool has grown.
void BM_ShortTweenChurn(benchmark::State& state) {
    Scene scene;
    TweenSystem tweens;
    Transform& tf = scene.CreateObject("T")->transform();
    int done = 0;
    auto round = [&] {
        Jump(tf, {1, 0, 0}, 2, 1, kFrame).SetEase(Ease::Linear).OnComplete([&done] { ++done; });
        PunchScale(tf, {0.1f, 0.1f, 0}, kFrame);
        DelayedCall(
            0, [&done] { ++done; }, true);
        tweens.Update(kFrame, kFrame);
        tweens.Update(kFrame, kFrame);
    };
    for (int i = 0; i < 10; ++i)
        round();

    uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        round();
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs/round"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_ShortTweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
