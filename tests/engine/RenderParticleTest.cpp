// Particles: bursts and rate, lifetime and IsAlive, the fixed pool, and replay under a seed.
#include <gtest/gtest.h>

#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;

namespace {
ParticleSystem* Burst(Scene& scene, int count, int capacity) {
    auto* o = scene.CreateObject("Burst");
    o->SetActive(false);  // configured before it wakes, as the loader does
    auto* p = o->AddComponent<ParticleSystem>();
    p->maxParticles = capacity;
    p->bursts = {{0, count}, {0.25f, count}};
    p->startLifetime = {0.4f, 0.6f};
    p->startSpeed = {2, 4};
    p->gravity = 9.8f;
    p->duration = 0.5f;
    o->SetActive(true);
    return p;
}
void Step(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i)
        scene.Update(1 / 60.0f);
}
}  // namespace

TEST(RenderParticles, BurstsLiveTheirLifetimeThenTheSystemDies) {
    Scene scene;
    auto* p = Burst(scene, 10, 100);
    EXPECT_EQ(p->particleCount(), 10) << "a burst at time 0 is out as soon as it plays";
    Step(scene, 18);  // 0.3 s: the second burst is out, none has died yet
    EXPECT_EQ(p->particleCount(), 20);
    EXPECT_TRUE(p->IsAlive());
    Step(scene, 60);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->IsAlive());
    p->Play();
    EXPECT_TRUE(p->IsAlive());
    p->Stop(true);
    EXPECT_FALSE(p->IsAlive()) << "stopped and cleared";
}

TEST(RenderParticles, RateAndCapacity) {
    Scene scene;
    auto* p = Burst(scene, 50, 30);
    EXPECT_EQ(p->particleCount(), 30) << "never beyond the array sized at start";
    p->Stop(true);
    p->bursts.clear();
    p->emissionRate = 60;
    p->loop = true;
    p->Play();
    Step(scene, 15);  // a quarter of a second at 60 a second
    EXPECT_NEAR(p->particleCount(), 15, 1);
}

TEST(RenderParticles, SameSeedSameParticles) {
    auto run = [] {
        Random::Seed(42);
        Scene scene;
        auto* p = Burst(scene, 5, 10);
        Step(scene, 10);
        std::vector<float> out;
        for (int i = 0; i < p->particleCount(); ++i) {
            out.push_back(p->ParticlePosition(i).x);
            out.push_back(p->ParticlePosition(i).y);
        }
        return out;
    };
    std::vector<float> first = run();
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(first, run());
}
