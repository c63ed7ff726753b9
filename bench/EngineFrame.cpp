// One engine frame in steady play: 1,000 running tweens (moves, rotations, scales, shakes and
// looping timer sequences) and a physics world of 50 bodies (40 balls bouncing in a walled box
// off each other, the walls and 10 kinematic platforms that tweens move), through every phase of
// the frame. Reports the time per frame and the heap allocations per frame, which should be zero.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocCounter.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

using namespace eng;
using namespace eng::tween;

constexpr float kFrame = 1.0f / 60;
constexpr int kTweens = 1000;
constexpr int kBalls = 40;
constexpr int kPlatforms = 10;
constexpr float kArena = 10;

// Keeps its speed for ever: bounces off whatever it meets (the bodies have no restitution).
int gContacts = 0;

struct Bouncer : Component {
    Vec2 velocity;
    Rigidbody2D* body = nullptr;
    void OnCollisionEnter2D(const Collision2D& hit) override {
        ++gContacts;
        float into = Vec2::Dot(velocity, hit.normal);
        if (into < 0) velocity = velocity - hit.normal * (2 * into);
        body->SetVelocity(velocity);
    }
};

void BuildWorld(Scene& scene) {
    // Walls: static colliders with no body.
    const Vec2 walls[4][2] = {{{0, kArena}, {2 * kArena, 1}},
                              {{0, -kArena}, {2 * kArena, 1}},
                              {{kArena, 0}, {1, 2 * kArena}},
                              {{-kArena, 0}, {1, 2 * kArena}}};
    for (const auto& w : walls) {
        GameObject* o = scene.CreateObject("Wall");
        o->transform().SetPosition(w[0]);
        o->AddComponent<BoxCollider2D>()->SetSize(w[1]);
    }
    for (int i = 0; i < kBalls; ++i) {
        GameObject* o = scene.CreateObject("Ball");
        o->transform().SetPosition({-8 + 0.4f * float(i), -7 + 0.3f * float(i % 7), 0});
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetBullet(i % 2 == 0);
        o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        auto* b = o->AddComponent<Bouncer>();
        b->body = rb;
        b->velocity = Vec2{1.0f + 0.1f * float(i), 3.0f - 0.15f * float(i)}.Normalized() * 6;
        rb->SetVelocity(b->velocity);
    }
    for (int i = 0; i < kPlatforms; ++i) {
        GameObject* o = scene.CreateObject("Platform");
        o->transform().SetPosition({-6, -8 + 1.6f * float(i), 0});
        o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        o->AddComponent<BoxCollider2D>()->SetSize({2, 0.3f});
        // Platforms move by tweens, as the game's moving grounds do.
        MoveX(o->transform(), 6, 2 + 0.1f * float(i))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// Every kind the game keeps running for a long while, looping forever (the platforms' moves
// are the rest of the thousand).
void StartTweens(Scene& scene, int count, int& ticks) {
    for (int i = 0; i < count; ++i) {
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

void Frame(Scene& scene, TweenSystem& tweens, PhysicsWorld* physics) {
    Time::Advance(kFrame);
    scene.Update(Time::deltaTime);
    tweens.Update(Time::deltaTime, Time::unscaledDeltaTime);
    if (physics) {
        physics->Step(Time::deltaTime);
        physics->DispatchContacts();
    }
    scene.LateUpdate(Time::deltaTime);
    scene.FlushDestroyed();
}

// state.range(0): with the physics world (1) or tweens alone (0).
void BM_EngineFrame(benchmark::State& state) {
    Time::Reset();
    TweenSystem tweens;
    std::unique_ptr<PhysicsWorld> physics;
    if (state.range(0)) physics = std::make_unique<PhysicsWorld>();
    Scene scene;  // after the world: its bodies go before the world does
    int ticks = 0;
    StartTweens(scene, physics ? kTweens - kPlatforms : kTweens, ticks);
    if (physics) BuildWorld(scene);
    // Past every first-frame set-up, and long enough for contacts to have been met before.
    for (int i = 0; i < 600; ++i)
        Frame(scene, tweens, physics.get());

    gContacts = 0;
    uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        Frame(scene, tweens, physics.get());
    uint64_t allocations = bench::AllocationCount() - before;

    state.counters["allocs/frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["tweens"] = double(tweens.ActiveCount());
    state.counters["contacts/frame"] =
        benchmark::Counter(double(gContacts) / double(state.iterations()));
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_EngineFrame)->ArgName("physics")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
