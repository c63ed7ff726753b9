// Cost of one 1080 x 1920 frame in the software renderer, with the sprite cache drawing the art as
// texture copies. BM_RenderFrame: 300 (or 60) sprites of the game's art, 40 texts, lines and a
// particle burst. BM_RenderFirstFrame: the same world's first frame, every sprite rasterised.
// BM_RenderZoomTween: the camera zooming 9.6 -> 40 -> 9.6 over two seconds, again and again.
// BM_RenderFightFrame: what a fight shows, world and HUD canvas, built with the engine alone.
// Counters are per frame in steady state: heap allocations (target 0), sprite cache hits, sprites
// rasterised, sprites drawn as triangles instead (too large for a texture), and the cache's size;
// and for the 120 warm-up frames, the sprites rasterised and the slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

SpriteRenderer* AddSprite(Scene& scene, const char* sprite, const char* layer, Vec2 at,
                          Transform* parent = nullptr) {
    auto* o = scene.CreateObject(sprite, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    auto* s = o->AddComponent<SpriteRenderer>();
    std::string error;
    s->SetSprite(sprite, error);
    s->SetSortingLayer(layer);
    return s;
}

void AddEffects(Scene& scene) {
    auto* line = scene.CreateObject("Aim")->AddComponent<LineRenderer>();
    line->points = {{-2, -3, 0}, {3, 2, 0}};
    line->startWidth = 0.1f;
    line->roundCaps = true;
    auto* burst = scene.CreateObject("Burst")->AddComponent<ParticleSystem>();
    burst->loop = true;
    burst->emissionRate = 60;
    burst->maxParticles = 60;
}

Camera* BuildWorld(Scene& scene, int count) {
    Camera* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    const char* sprites[] = {"ground/island_m", "ground/tree",   "people/head_light",
                             "people/body",     "gun/rifle",     "item/coin",
                             "bullet/hero",     "scenery/cloud", "people/hat_cap"};
    const char* layers[] = {"Ground", "Ground", "Player", "Player", "Gun",
                            "Coin",   "Bullet", "Cloud",  "Player"};
    Random::Seed(1);
    for (int i = 0; i < count; ++i) {
        auto* s = AddSprite(scene, sprites[i % 9], layers[i % 9],
                            {Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
        s->transform().SetLocalRotation(Random::Range(-30.0f, 30.0f));
        s->flipX = i % 2 == 0;
    }
    AddEffects(scene);
    return camera;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
        texts.push_back(i % 2 ? "金币 " + std::to_string(100 * i)
                              : "第" + std::to_string(i) + "关");
    return texts;
}

// What the draw list saw in the frames measured.
struct Probe {
    DrawList* list = nullptr;
    SpriteCache* sprites = nullptr;
    TextCache* text = nullptr;
    void Look(DrawList& l) {
        list = &l;
        sprites = l.spriteCache();
        text = l.textCache();
    }
};

// Runs the measured frames and fills the counters.
template <typename Frame>
void Measure(benchmark::State& state, Probe& probe, Frame frame) {
    // Warm up: art rasterised, texts cached, buffers grown. Its worst frame is the cost of the
    // rasterising (for the zoom: the first pass through every bucket).
    double worst = 0;
    for (int i = 0; i < 120; ++i) {
        auto start = std::chrono::steady_clock::now();
        frame();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["warmup_worst_ms"] = worst;
    state.counters["warmup_rasterised"] = double(probe.sprites->rasterised());
    uint64_t hits = probe.sprites->hits(), rasterised = probe.sprites->rasterised();
    size_t fallbacks = probe.list->spriteFallbacks();
    uint64_t allocations = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    double n = double(frames);
    state.counters["allocs_per_frame"] = double(bench::AllocationCount() - allocations) / n;
    state.counters["sprite_hits"] = double(probe.sprites->hits() - hits) / n;
    state.counters["rasterised"] = double(probe.sprites->rasterised() - rasterised) / n;
    state.counters["fallbacks"] = double(probe.list->spriteFallbacks() - fallbacks) / n;
    state.counters["textures"] = double(probe.sprites->size());
    state.counters["texture_mpx"] = double(probe.sprites->pixels()) / 1e6;
}

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    BuildWorld(scene, int(state.range(0)));
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    std::vector<std::string> texts = Texts();
    Probe probe;
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) {
        TextStyle style{48, Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false};
        for (size_t i = 0; i < texts.size(); ++i)
            list.Text(texts[i], {float(i % 4) * 270, float(i / 4) * 190, 270, 80}, style);
        probe.Look(list);
    });
    Measure(state, probe, [&] {
        scene.Update(1 / 60.0f);
        renderer->Render(scene);
    });
    Renderer::RemoveOverlayPass(id);
    state.counters["text_hits"] = double(probe.text->hits());
}
// 300 sprites as asked of the engine; 60 is about what a fight shows.
BENCHMARK(BM_RenderFrame)->Arg(300)->Arg(60)->Unit(benchmark::kMillisecond);

// The first frame of a fresh renderer: every sprite and text rasterised.
void BM_RenderFirstFrame(benchmark::State& state) {
    Scene scene;
    BuildWorld(scene, int(state.range(0)));
    size_t rasterised = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = CreateHeadlessRenderer(1080, 1920);
        SpriteCache* cache = nullptr;
        int id =
            Renderer::AddOverlayPass([&](Scene&, DrawList& list) { cache = list.spriteCache(); });
        state.ResumeTiming();
        renderer->Render(scene);
        state.PauseTiming();
        rasterised = cache->rasterised();
        Renderer::RemoveOverlayPass(id);
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["rasterised"] = double(rasterised);
}
BENCHMARK(BM_RenderFirstFrame)->Arg(300)->Arg(60)->Unit(benchmark::kMillisecond);

// A zoom out and back, as the fight's camera does between turns: buckets are rasterised as the
// scale crosses them, and again at the exact scale once it rests.
void BM_RenderZoomTween(benchmark::State& state) {
    Scene scene;
    Camera* camera = BuildWorld(scene, 60);
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    Probe probe;
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) { probe.Look(list); });
    int frame = 0;
    Measure(state, probe, [&] {
        // Two seconds: out over half a second, held, back over half a second, held.
        float t = float(frame++ % 120) / 30.0f;
        float k = t < 1 ? t : t < 2 ? 1 : t < 3 ? 3 - t : 0;
        camera->orthographicSize = 9.6f + (40 - 9.6f) * (k * k * (3 - 2 * k));
        scene.Update(1 / 60.0f);
        renderer->Render(scene);
    });
    Renderer::RemoveOverlayPass(id);
}
BENCHMARK(BM_RenderZoomTween)->Unit(benchmark::kMillisecond);

// A character the way the game builds one: parts under one mirrored root, tinted costume.
void AddPerson(Scene& scene, Vec2 at, bool facingRight, Color costume, const char* gun) {
    auto* root = scene.CreateObject("Person");
    root->transform().SetLocalPosition({at.x, at.y, 0});
    root->transform().SetLocalScale({facingRight ? -1.0f : 1.0f, 1, 1});
    Transform* r = &root->transform();
    AddSprite(scene, "people/shadow", "Player", {0, 0}, r);
    AddSprite(scene, "people/legs", "Player", {0, 0.3f}, r)->color = Color::Hex("#3D7FE0");
    AddSprite(scene, "people/body", "Player", {0, 0.8f}, r)->color = costume;
    AddSprite(scene, "people/head_light", "Player", {0, 1.4f}, r);
    AddSprite(scene, "people/hat_cap", "Player", {0, 1.8f}, r);
    AddSprite(scene, "people/hand_light", "Player", {-0.3f, 0.9f}, r);
    AddSprite(scene, gun, "Gun", {-0.4f, 1.0f}, r)->transform().SetLocalRotation(12);
}

Image* AddImage(Scene& scene, GameObject& canvas, const char* sprite, Vec2 at, Vec2 size) {
    RectTransform* rt = scene.CreateObject("E", &canvas.transform(), true)->rectTransform();
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    Image* image = rt->gameObject().AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

void AddText(Scene& scene, GameObject& canvas, const char* text, Vec2 at, int size) {
    RectTransform* rt = scene.CreateObject("T", &canvas.transform(), true)->rectTransform();
    rt->anchoredPosition = at;
    rt->sizeDelta = {600, float(size) * 1.5f};
    Text* t = rt->gameObject().AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
}

void BuildFight(Scene& scene) {
    scene.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = Color::Hex("#F6C9A8");
    for (float side : {-1.0f, 1.0f}) {
        AddSprite(scene, "ground/island_m", "Ground", {side * 4.2f, -3.8f});
        AddSprite(scene, "ground/tree", "Ground", {side * 5, -3.2f});
        AddSprite(scene, "ground/bush", "Ground", {side * 3.4f, -3.5f});
    }
    AddPerson(scene, {-4.2f, -3.5f}, true, Color::Hex("#E94B3C"), "gun/pistol");
    AddPerson(scene, {4.2f, -1.8f}, false, Color::Hex("#B08040"), "gun/rifle");
    for (int i = 0; i < 4; ++i)
        AddSprite(scene, "scenery/cloud", "Cloud", {-4.0f + 2.7f * float(i), 7.0f - 3 * float(i)});
    for (int i = 0; i < 3; ++i)
        AddSprite(scene, "bullet/hero", "Bullet",
                  {-2.0f + 1.2f * float(i), -2.5f + 0.4f * float(i)})
            ->transform()
            .SetLocalRotation(20);
    for (int i = 0; i < 5; ++i)
        AddSprite(scene, "item/coin", "Coin", {3.5f + 0.3f * float(i), -1.0f + 0.2f * float(i)})
            ->transform()
            .SetLocalRotation(float(i) * 30);
    AddEffects(scene);

    GameObject& hud = *scene.CreateObject("Hud", nullptr, true);
    hud.AddComponent<Canvas>();
    for (float side : {-1.0f, 1.0f}) {
        AddImage(scene, hud, "ui/bar_back", {side * 220, 640}, {380, 60});
        Image* fill = AddImage(scene, hud, "ui/bar_fill", {side * 220, 640}, {370, 50});
        fill->color = Color::Hex("#5BD35B");
        fill->type = Image::Type::Filled;
        fill->SetFillAmount(0.7f);
    }
    Image* heart = AddImage(scene, hud, "item/heart", {-460, 640}, {110, 100});
    heart->color = Color{1, 1, 1, 0.6f};
    AddImage(scene, hud, "ui/panel", {-415, 340}, {230, 280});
    for (int i = 0; i < 3; ++i)
        AddImage(scene, hud,
                 i == 0   ? "item/coin"
                 : i == 1 ? "item/shield"
                          : "icon/bullet",
                 {-470, 430 - 90 * float(i)}, {60, 60});
    AddImage(scene, hud, "ui/button_round", {-440, 860}, {150, 150});
    AddImage(scene, hud, "icon/home", {-440, 860}, {80, 80});
    for (int i = 0; i < 10; ++i)
        AddImage(scene, hud, "icon/bullet", {-300 + 70 * float(i), -660}, {40, 90});
    AddImage(scene, hud, "", {0, -875}, {1080, 170})->color = Color::Hex("#343B4A");
    AddText(scene, hud, "ROUND 1/16", {0, 870}, 64);
    AddText(scene, hud, "0", {0, 750}, 120);
    AddText(scene, hud, "最高0", {320, 790}, 40);
    AddText(scene, hud, "0/3 敌人", {0, 530}, 48);
    AddText(scene, hud, "X1", {-370, 430}, 44);
    AddText(scene, hud, "X0", {-370, 340}, 44);
    AddText(scene, hud, "X1", {-370, 250}, 44);
    AddText(scene, hud, "横幅广告位 · Banner placeholder", {60, -875}, 44);
}

void BM_RenderFightFrame(benchmark::State& state) {
    Scene scene;
    BuildFight(scene);
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    Probe probe;
    int canvases = Renderer::AddOverlayPass(DrawCanvases);
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) { probe.Look(list); }, 100);
    if (state.range(0) == 0) {
        std::string error;
        renderer->Render(scene);
        renderer->SavePng("/tmp/bench_fight_frame.png", error);
    }
    Measure(state, probe, [&] {
        scene.Update(1 / 60.0f);
        renderer->Render(scene);
    });
    Renderer::RemoveOverlayPass(id);
    Renderer::RemoveOverlayPass(canvases);
}
BENCHMARK(BM_RenderFightFrame)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
