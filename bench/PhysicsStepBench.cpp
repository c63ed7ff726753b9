// One physics frame of a fight: pooled bullets fired at an enemy and a wall, coins falling
// through everything, grounds moved by hand as tweens would. Reports heap allocations per frame
// once play is steady (the target is none): operator new, and malloc too, since Box2D allocates
// with malloc.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "AllocCounter.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {
// Constant-initialised, so it is ready before any malloc made during static initialisation.
// Relaxed adds suffice: only the total matters.
std::atomic<uint64_t> gMallocs{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// Counts every malloc of the process, Box2D's included, on top of glibc's own.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
// Defining the symbol here replaces glibc's malloc for the whole program. Memory still comes from
// glibc's heap, so its own free, not replaced here, can release it. Nothing in this body may
// allocate, or it would call itself.
void* malloc(size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

namespace {

// The callback only marks the bullet; Fight::Frame later switches it off and fires it again,
// outside contact dispatch.
struct Bullet : Component {
    bool spent = false;
    void OnCollisionEnter2D(const Collision2D&) override { spent = true; }
};

// The scene is declared after the world so that it is destroyed first, while the world its bodies
// live in still exists.
struct Fight {
    PhysicsWorld world;
    Scene scene;
    std::vector<Bullet*> bullets;
    std::vector<Rigidbody2D*> coins;
    GameObject* ground = nullptr;
    int frame = 0;

    Fight() {
        Layers layers;
        // Start with no layers meeting, then allow one pair. Walls, ground, enemy and head all
        // carry the Enemy layer, so bullets hit them but not each other, and coins hit nothing.
        layers.SetMeetsAll(false);
        int bullet = layers.Add("PlayerBullet"), target = layers.Add("Enemy"),
            coin = layers.Add("Coin");
        layers.SetMeets(bullet, target, true);
        world.SetLayers(layers);
        auto box = [&](const char* name, Vec2 at, Vec2 size) {
            GameObject* o = scene.CreateObject(name);
            o->layer = target;
            o->transform().SetPosition(at);
            o->AddComponent<BoxCollider2D>()->SetSize(size);
            return o;
        };
        box("WallRight", {12, 0}, {0.2f, 40});
        box("WallLeft", {-12, 0}, {0.2f, 40});
        ground = box("Ground", {6, -3}, {4, 1});
        GameObject* enemy = box("Enemy", {6, -1.5f}, {0.8f, 1.4f});
        GameObject* head = scene.CreateObject("Head", &enemy->transform());
        head->layer = target;
        head->transform().SetLocalPosition({0, 1});
        head->AddComponent<CircleCollider2D>()->SetRadius(0.35f);
        for (int i = 0; i < 12; ++i) {
            GameObject* o = scene.CreateObject("Bullet");
            o->layer = bullet;
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0);
            // At 50 units a second a bullet covers 50 / 60 = 0.83 units a step, four times a
            // wall's 0.2 thickness, so it needs continuous collision.
            rb->SetBullet(true);
            o->AddComponent<CircleCollider2D>()->SetRadius(0.08f);
            bullets.push_back(o->AddComponent<Bullet>());
            // Being inactive marks a bullet as free to fire in Frame.
            o->SetActive(false);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* o = scene.CreateObject("Coin");
            o->layer = coin;
            coins.push_back(o->AddComponent<Rigidbody2D>());
            o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        }
    }

    void Frame() {
        ++frame;
        // Climbs from -3 to just under -2.5 over 120 frames, then jumps back; frame 60 gives
        // -2.75.
        ground->transform().SetPosition({6, -3 + 0.5f * float(frame % 120) / 120});
        for (size_t i = 0; i < bullets.size(); ++i) {
            GameObject& o = bullets[i]->gameObject();
            if (o.activeSelf() && !bullets[i]->spent) continue;
            // Staggers the shots so that at most two of the twelve go in one frame: in frame 7,
            // bullets 5 and 11.
            if ((frame + int(i)) % 6) continue;
            o.SetActive(false);
            // Left set, the flag would make the bullet fire again at its next turn even if it had
            // hit nothing.
            bullets[i]->spent = false;
            o.transform().SetPosition({0, -1.0f + 0.2f * float(i)});
            o.SetActive(true);
            // The cast to int comes before the subtraction because i is unsigned: i = 0 must give
            // -2, not a huge number. Normalising keeps the speed at 50 whatever the slope; odd
            // bullets go right, even ones left.
            float dy = float(int(i % 5) - 2) * 0.05f;
            o.GetComponent<Rigidbody2D>()->SetVelocity(Vec2{1, dy}.Normalized() *
                                                       (i % 2 ? 50.f : -50.f));
        }
        // Each coin is thrown again every 60 frames, seven frames apart, so no two share a frame:
        // coin 1 goes when frame % 60 is 53.
        for (size_t i = 0; i < coins.size(); ++i)
            if ((frame + int(i) * 7) % 60 == 0) {
                coins[i]->transform().SetPosition({float(i) - 5, 2});
                coins[i]->SetVelocity({0, 0});
                coins[i]->AddForce({float(int(i) * 40 - 200), 300});
            }
        world.Step(1 / 60.f);
        // Must follow Step: it delivers that step's contacts, and the spent flags they set are
        // read by the next Frame.
        world.DispatchContacts();
    }
};

void BM_PhysicsFrame(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < 600; ++i)
        fight.Frame();  // every pool and buffer at its working size
    // Both baselines are read after the warm-up, so building the fight and growing its buffers
    // stay out of the per-frame figures.
    uint64_t before = bench::AllocationCount();
    uint64_t mallocsBefore = gMallocs.load();
    int64_t frames = 0;
    for (auto _ : state) {
        fight.Frame();
        ++frames;
    }
    uint64_t allocations = bench::AllocationCount() - before;
    uint64_t mallocs = gMallocs.load() - mallocsBefore;
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
    state.counters["mallocs_per_frame"] = double(mallocs) / double(frames);
    state.counters["mallocs_to_set_up"] = double(mallocsBefore);  // shows the counter counts
}
BENCHMARK(BM_PhysicsFrame);

}  // namespace

BENCHMARK_MAIN();
