// The fight in the real game scene, headless, with a record past the tutorial:
// - BM_FightFrame: one frame while the hero aims at a landed enemy (update, tweens, physics), and
//   the same frame drawn by the software renderer at 1080 x 1920; heap allocations per frame.
//   The measured frames are steady play: a whole turn is played first, drawn, off the clock, so
//   every sprite, text and glyph of the fight has been seen once; that turn's allocations are
//   reported apart as the first draws (first_allocs/frame, first_mallocs/frame). Later runs
//   still bring art never drawn before (another enemy's gun and costume, a cloud at a new
//   size, a text's glyphs at the sizes its tween passes through): the measured frames that
//   rasterise a sprite, a glyph or a text SDL_ttf lays out are counted apart too (art_frames,
//   and art_mallocs/frame: theirs over all measured frames); allocs/frame and mallocs/frame
//   are the other frames', texts that change included.
// - BM_FightLevel: a whole level played by the driver's `shoot head`, start to home (a lost life
//   revived once, the after-fight screens answered); the game time it covers over the wall time
//   it takes.
// - BM_StartUp: a fresh application to its first home frame.
// - BM_FirstLoadingFrame: a fresh application as the program starts, to its first loading-scene
//   frame drawn at 1080 x 1920 (what the window shows at once).
// SKYSHOT_ALLOC_TRACE=1 prints where the measured frames allocate (each call site's stack, most
// frequent first), for finding what breaks the zero-allocation frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "bench/AllocCounter.h"
#include "bench/BenchGame.h"
#include "bench/FightAllocTrace.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetup.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game scene loaded as the program loads it; gone with the object, as the tests leave it.
class Game : public bench::GameApp {
  public:
    Game() {
        if (!loaded) std::abort();
    }

    // Runs frames until `done` holds, for at most `seconds` of game time.
    template <class Done>
    bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            app.RunFrame();
        }
        return done();
    }
    bool Shown(std::string_view screen) {
        for (eng::Component* c : app.scene().componentsOf(eng::ComponentKind::Canvas))
            if (c->gameObject().name == screen && static_cast<eng::Canvas*>(c)->IsShown())
                return true;
        return false;
    }
    bool AtHome() {
        auto* play = game::GamePlayController::Instance;
        return play && play->GameState == game::GameState::Idle && Shown("UiHome");
    }
    // Answers a screen that comes up after a fight on the way home: the revival offer declined,
    // the gun suggestion that follows, the level's unlock reward closed. True while one is up
    // (its button may still be sliding in: it is pressed again at the next look).
    bool AfterFight() {
        if (Shown("UiRevival"))
            Run("click ButtonNoThanks");
        else if (Shown("UiNotEnoughtBullet"))
            Run("click ButtonBack");
        else if (Shown("UiLevelUnlock"))
            Run("click ButonClose");
        else
            return false;
        return true;
    }
    // Ends the run as a player does: a finished run rests in EndGame until a home button is
    // pressed, the end screen's once it is up (its ads closed first), else the HUD's. Its fade
    // takes a moment (a second press starts it again), and the button may be hidden while the
    // camera moves or the screen slides in, so a press is repeated only after a wait.
    bool GoHome() {
        auto* play = game::GamePlayController::Instance;
        for (int i = 0; i < 20 && !AtHome(); ++i) {
            if (AfterFight()) {
                Run("wait 0.5");
                continue;
            }
            if (play->GameState == game::GameState::EndGame) {
                Run("click CloseBigNative");
                Run("click CloseInter");
                if (Run("click UiEndGame/ButtonHome") != "ok") Run("click HomeUiButton");
            }
            RunUntil([this] { return AtHome(); }, 3);
        }
        return AtHome();
    }
    // Past the tutorial, with `gun` (the default gun cannot win the middle levels with one
    // headshot burst per enemy).
    bool Prepare(game::GunType gun) {
        if (!RunUntil([this] { return AtHome(); }, 20)) return false;
        SettledPlayer();
        game::DataManager::Instance->Data().CurrentGun = gun;
        return true;
    }
    // From home: start the level, let the hero land, take the first tap, wait for the enemy.
    bool StartLevel(int level) {
        if (Run("start level " + std::to_string(level)) != "ok") return false;
        auto* play = game::GamePlayController::Instance;
        if (!RunUntil([play] { return play->ListGround.size() == 1; }, 10)) return false;
        Run("wait 1.5");
        if (Run("tap") != "ok") return false;
        return RunUntil([this] { return Aiming(); }, 20);
    }
    // The hero's turn at a landed, living enemy: the gun sweeps and the shot timer runs.
    bool Aiming() {
        auto* play = game::GamePlayController::Instance;
        game::InputFilter* input = play->InputFilter.get();
        game::PlayerController* hero = play->PlayerController.get();
        game::EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
        return play->GameState == game::GameState::Running && input && input->Zoom &&
               input->CanShoot && enemy && enemy->Hp > 0 &&
               enemy->DieState != game::EnemyState::Died;
    }
};

// Heap allocations over some frames: operator new's, and every C allocator block.
struct FrameCount {
    uint64_t allocations = 0, blocks = 0;
    int64_t frames = 0;
    void Into(benchmark::State& state, const std::string& prefix) const {
        double n = double(std::max<int64_t>(frames, 1));
        state.counters[prefix + "allocs/frame"] = double(allocations) / n;
        state.counters[prefix + "mallocs/frame"] = double(blocks) / n;
    }
};

// Sprites, glyphs and texts rasterised by the renderer so far.
class ArtMade {
  public:
    ArtMade() {
        pass_ = eng::Renderer::AddOverlayPass([this](eng::Scene&, eng::DrawList& list) {
            sprites_ = list.spriteCache();
            text_ = list.textCache();
        });
    }
    ~ArtMade() { eng::Renderer::RemoveOverlayPass(pass_); }
    uint64_t count() const {
        return (sprites_ ? sprites_->rasterised() : 0) + (text_ ? text_->rasterised() : 0);
    }

  private:
    int pass_;
    eng::SpriteCache* sprites_ = nullptr;
    eng::TextCache* text_ = nullptr;
};

// One frame, drawn too when there is a renderer, counted into `count`, or into `art` when it
// rasterised art.
void CountedFrame(Game& g, eng::Renderer* renderer, bench::AllocTrace& trace, const ArtMade& made,
                  FrameCount& count, FrameCount& art) {
    uint64_t before = bench::AllocationCount(), blocks = trace.blocks(), drawn = made.count();
    trace.Arm();
    g.app.RunFrame();
    if (renderer) renderer->Render(g.app.scene());
    trace.Disarm();
    FrameCount& into = made.count() == drawn ? count : art;
    into.allocations += bench::AllocationCount() - before;
    into.blocks += trace.blocks() - blocks;
    ++into.frames;
}

// range(0): the level; range(1): 1 to draw each frame too, 2 to draw and shoot. The hero's turn
// lasts until the shot timer hands it to the enemy, whose fire ends the run; a new run is then
// set up off the clock. Shooting, a run goes on from ground to ground until it ends.
void BM_FightFrame(benchmark::State& state) {
    Game g;
    if (!g.Prepare(game::GunType::MD34) || !g.StartLevel(int(state.range(0)))) {
        state.SkipWithError("the fight did not start");
        return;
    }
    bool draw = state.range(1) != 0, shooting = state.range(1) == 2;
    eng::Renderer* renderer = g.app.renderer();
    if (draw && !renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    eng::Renderer* drawn = draw ? renderer : nullptr;
    int level = int(state.range(0));
    bench::AllocTrace trace;
    ArtMade made;
    // Shooting, a run lasts until it ends; otherwise the hero's turn is the run.
    auto over = [&g, shooting] {
        return shooting ? game::GamePlayController::Instance->GameState == game::GameState::EndGame
                        : !g.Aiming();
    };
    // Shooting, the hero fires at the head a third of a second into each turn of aiming (the
    // driver's `shoot` runs its own frames, undrawn, off the clock).
    int aimed = 0;
    auto fireNow = [&g, &aimed, shooting] {
        aimed = g.Aiming() ? aimed + 1 : 0;
        if (!shooting || aimed < 20) return false;
        aimed = 0;
        return true;
    };
    // The first turn (or run), whole and off the clock: what it allocates is first draws.
    FrameCount first;
    while (!over() && first.frames < 120 * 60) {
        CountedFrame(g, drawn, trace, made, first, first);
        if (fireNow()) g.Run("shoot head 3");
    }
    trace.Report("the first turn");
    if (!g.GoHome() || !g.StartLevel(level)) {
        state.SkipWithError("the second run did not start");
        return;
    }
    FrameCount steady, art;
    int64_t restarts = 0;
    for (auto _ : state) {
        CountedFrame(g, drawn, trace, made, steady, art);
        if (fireNow()) {
            state.PauseTiming();
            g.Run("shoot head 3");
            state.ResumeTiming();
        }
        if (over()) {
            state.PauseTiming();
            ++restarts;
            if (!g.GoHome() || !g.StartLevel(level)) {
                state.SkipWithError("the next run did not start");
                break;
            }
            state.ResumeTiming();
        }
    }
    steady.Into(state, "");
    first.Into(state, "first_");
    state.counters["first_frames"] = double(first.frames);
    state.counters["art_frames"] = double(art.frames);
    state.counters["art_mallocs/frame"] =
        double(art.blocks) / double(std::max<int64_t>(steady.frames + art.frames, 1));
    state.counters["turns"] = double(restarts + 1);
    trace.Report("the measured turns");
}
BENCHMARK(BM_FightFrame)
    ->ArgNames({"level", "draw"})
    ->Args({1, 0})
    ->Args({20, 0})
    ->Args({64, 0})  // the richest ground: a car, a sliding turret, a gear and a pickup
    ->Args({1, 1})
    ->Args({20, 1})
    ->Args({64, 1})
    ->Args({1, 2})  // drawn while the hero shoots: the score, coins and damage numbers change
    ->Args({20, 2})
    ->Unit(benchmark::kMicrosecond);

// range(0): the level. One iteration is one run, played as the soak plays it (a head shot
// whenever the hero may fire, a quarter second between looks), from `start` back to home.
// boss_killed is the share of runs that brought the boss down.
void BM_FightLevel(benchmark::State& state) {
    Game g;
    if (!g.Prepare(game::GunType::PH02)) {
        state.SkipWithError("no home screen");
        return;
    }
    int level = int(state.range(0));
    int64_t frames = 0, won = 0, runs = 0;
    uint64_t allocations = 0;
    double wall = 0;
    for (auto _ : state) {
        int64_t startFrame = g.app.frame();
        uint64_t allocatedBefore = bench::AllocationCount();
        auto began = Clock::now();
        bool killed = false;
        if (!g.StartLevel(level)) {
            state.SkipWithError("the level did not start");
            break;
        }
        auto* play = game::GamePlayController::Instance;
        // The hero's life lost is revived once (the offer comes with the end of the run), and
        // the run goes on to the boss; a second loss, or the boss down, ends it.
        bool revived = false;
        while (g.app.frame() - startFrame < 300 * 60) {
            if (play->GameState == game::GameState::EndGame) {
                bool died = play->PlayerController->ĐieState == game::PlayerState::Died;
                killed = play->Bosslife && !died;
                if (killed || revived) break;
                // The offer slides in a moment after the fall.
                revived = g.RunUntil([&g] { return g.Run("click ButtonRevival") == "ok"; }, 5);
                if (!revived) break;
            }
            if (g.Aiming()) g.Run("shoot head");
            g.Run("wait 0.25");
        }
        g.Run("wait 1");  // the boss's fall and the coins, or the hero's fall
        if (!g.GoHome()) {
            state.SkipWithError("the run did not go home");
            break;
        }
        wall += std::chrono::duration<double>(Clock::now() - began).count();
        frames += g.app.frame() - startFrame;
        allocations += bench::AllocationCount() - allocatedBefore;
        won += killed;
        ++runs;
    }
    double game = double(frames) / 60;
    state.counters["game_s/run"] = game / double(runs);
    state.counters["x_realtime"] = wall > 0 ? game / wall : 0;
    state.counters["boss_killed"] = double(won) / double(runs);
    // Every frame of the run, shots, spawns and camera moves included (and the driver's aim).
    state.counters["us/frame"] = frames > 0 ? 1e6 * wall / double(frames) : 0;
    state.counters["allocs/frame"] = frames > 0 ? double(allocations) / double(frames) : 0;
}
BENCHMARK(BM_FightLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A fresh application: the game registered, the scene loaded, frames to the first home frame.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Game g;
        if (!g.RunUntil([&g] { return g.AtHome(); }, 20)) state.SkipWithError("no home screen");
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_FirstLoadingFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench::GameApp g(game::kLoadingScene);
        if (!g.loaded) state.SkipWithError("no loading scene");
        g.app.RunFrame();
        if (g.app.renderer()) g.app.renderer()->Render(g.app.scene());
    }
}
BENCHMARK(BM_FirstLoadingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
