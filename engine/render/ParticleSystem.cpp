/*
 * Simulates and draws particles kept in the first alive_ entries of a preallocated array. Play
 * resets the clock and the burst position, Update emits what is due and then ages and moves the
 * living, and Draw derives colour and size from age without changing state. When emission ends,
 * particles already out live on unless cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Random.h"
#include "engine/object/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/VectorSprite.h"

namespace eng {

namespace {
// An empty or reversed range gives min and takes no random draw, so editing a range can shift the
// values later draws get.
float Pick(ParticleSystem::Range r) {
    return r.max > r.min ? Random::Range(r.min, r.max) : r.min;
}
}  // namespace

void ParticleSystem::Reserve() {
    // maxParticles may change between calls; lowering it drops living particles from the end of
    // the array.
    if (int(particles_.size()) != std::max(0, maxParticles)) {
        particles_.resize(size_t(std::max(0, maxParticles)));
        alive_ = std::min(alive_, int(particles_.size()));
    }
}

void ParticleSystem::Awake() {
    Reserve();
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    Reserve();
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    // Bursts are walked in list order up to the first not yet due, so the list must be sorted by
    // time.
    nextBurst_ = 0;
    // Bursts at time 0 come out at once, so a burst played and read in the same frame is there.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0)
        Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) alive_ = 0;
}

void ParticleSystem::Emit(int n) {
    Reserve();
    Affine2 m = transform().LocalToWorld();
    Vec2 origin = m.Apply({0, 0});
    float base = std::atan2(m.b, m.a) * kRad2Deg + direction;
    for (int i = 0; i < n && alive_ < int(particles_.size()); ++i) {
        Particle& p = particles_[size_t(alive_++)];
        float angle = (base + Random::Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads starts evenly over the area: a draw of 0.25 lands at half the
        // radius. The offset shares the velocity's direction, so a narrow spread fills only a
        // wedge.
        float r = radius > 0 ? radius * std::sqrt(Random::Value()) : 0;
        p.pos = origin + dir * r;
        p.vel = dir * Pick(startSpeed);
        p.age = 0;
        // The floor keeps Draw's age / life from dividing by zero.
        p.life = std::max(1e-3f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.spin = Pick(angularVelocity);
    }
}

void ParticleSystem::Update(float dt) {
    if (playing_) {
        time_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_)
            Emit(bursts[nextBurst_++].count);
        if (emissionRate > 0) {
            // The fraction carries over: 10 per second at dt 0.25 owes 2.5, emits 2 and keeps 0.5,
            // so the next step emits 3.
            emitDebt_ += emissionRate * dt;
            int n = int(emitDebt_);
            emitDebt_ -= float(n);
            Emit(n);
        }
        if (time_ >= duration) {
            if (loop) {
                // Keeping the overshoot holds the period steady: 1.02 with a duration of 1
                // restarts at 0.02.
                time_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Age and move; the dead swap with the last living particle, so the array stays packed.
    float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[size_t(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // i stays put, since the particle moved here has not been aged yet.
            p = particles_[size_t(--alive_)];
            continue;
        }
        p.vel.y -= gravity * dt;
        p.vel = p.vel * keep;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleSystem::Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) {
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[size_t(i)];
        float t = p.age / p.life;
        Color c = Color::Lerp(startColor, endColor, t);
        float size = p.size * Lerp(1, endSize, t) * pixelsPerUnit;
        if (c.a <= 0 || size <= 0) continue;
        Vec2 at = worldToScreen.Apply(p.pos);
        switch (shape) {
            case Shape::Circle:
                list.FillCircle(at, size * 0.5f, c);
                break;
            case Shape::Square: {
                // Screen y runs down, so a positive world rotation turns the other way here.
                Affine2 m = Affine2::TRS(at, -p.rotation, {size, size});
                const Vec2 q[4] = {m.Apply({-0.5f, -0.5f}), m.Apply({0.5f, -0.5f}),
                                   m.Apply({0.5f, 0.5f}), m.Apply({-0.5f, 0.5f})};
                list.FillPolygon(q, c);
                break;
            }
            case Shape::Sprite:
                if (sprite) {
                    float h = std::max(sprite->size().x, sprite->size().y);
                    // Fits the longer side to size: a 2 by 4 sprite at size 20 gets s = 5 and
                    // draws 10 by 20.
                    float s = h > 0 ? size / h : 0;
                    list.Sprite(*sprite, Affine2::TRS(at, -p.rotation, {s, -s}), c);
                }
                break;
        }
    }
}

}  // namespace eng
