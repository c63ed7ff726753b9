// Cost of one 1080 x 1920 frame in the software renderer: 300 sprites of the game's art, 40
// texts, lines and a particle burst; with the text cache's hit rate and heap allocations per
// frame in steady state (the counters show per frame).
#include <benchmark/benchmark.h>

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
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/VectorSprite.h"

using namespace eng;

namespace {

void BuildWorld(Scene& scene, int count) {
    scene.CreateObject("Camera")->AddComponent<Camera>();
    const char* sprites[] = {"ground/island_m", "ground/tree",   "people/head_light",
                             "people/body",     "gun/rifle",     "item/coin",
                             "bullet/hero",     "scenery/cloud", "people/hat_cap"};
    const char* layers[] = {"Ground", "Ground", "Player", "Player", "Gun",
                            "Coin",   "Bullet", "Cloud",  "Player"};
    Random::Seed(1);
    for (int i = 0; i < count; ++i) {
        auto* o = scene.CreateObject("S");
        o->transform().SetLocalPosition(
            {Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0});
        o->transform().SetLocalRotation(Random::Range(-30.0f, 30.0f));
        auto* s = o->AddComponent<SpriteRenderer>();
        std::string error;
        s->SetSprite(sprites[i % 9], error);
        s->SetSortingLayer(layers[i % 9]);
        s->flipX = i % 2 == 0;
    }
    auto* line = scene.CreateObject("Aim")->AddComponent<LineRenderer>();
    line->points = {{-2, -3, 0}, {3, 2, 0}};
    line->startWidth = 0.1f;
    line->roundCaps = true;
    auto* burst = scene.CreateObject("Burst")->AddComponent<ParticleSystem>();
    burst->loop = true;
    burst->emissionRate = 60;
    burst->maxParticles = 60;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
        texts.push_back(i % 2 ? "金币 " + std::to_string(100 * i)
                              : "第" + std::to_string(i) + "关");
    return texts;
}

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    BuildWorld(scene, int(state.range(0)));
    auto renderer = CreateHeadlessRenderer(1080, 1920);
    std::vector<std::string> texts = Texts();
    TextCache* cache = nullptr;
    int id = Renderer::AddOverlayPass([&](Scene&, DrawList& list) {
        cache = list.textCache();
        TextStyle style{48, Color{1, 1, 1, 1}, TextAlign::MiddleCenter, false};
        for (size_t i = 0; i < texts.size(); ++i)
            list.Text(texts[i], {float(i % 4) * 270, float(i / 4) * 190, 270, 80}, style);
    });
    // Warm up: sprites tessellated, texts rasterised, buffers grown.
    for (int i = 0; i < 120; ++i) {
        scene.Update(1 / 60.0f);
        renderer->Render(scene);
    }
    uint64_t hits = cache->hits(), misses = cache->misses();
    uint64_t allocations = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        scene.Update(1 / 60.0f);
        renderer->Render(scene);
        ++frames;
    }
    uint64_t frameAllocations = bench::AllocationCount() - allocations;
    Renderer::RemoveOverlayPass(id);
    double lookups = double(cache->hits() - hits + cache->misses() - misses);
    state.counters["text_hit_rate"] = lookups > 0 ? double(cache->hits() - hits) / lookups : 0;
    state.counters["text_rasterised_per_frame"] = double(cache->misses() - misses) / double(frames);
    size_t triangles = 0;
    for (Drawable* d : Drawable::All())
        if (auto* s = dynamic_cast<SpriteRenderer*>(d))
            triangles += s->sprite()->indices.size() / 3;
    state.counters["sprite_triangles"] = double(triangles);
    state.counters["allocs_per_frame"] = double(frameAllocations) / double(frames);
}
// 300 sprites as asked of the engine; 60 is about what a fight shows.
BENCHMARK(BM_RenderFrame)->Arg(300)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
