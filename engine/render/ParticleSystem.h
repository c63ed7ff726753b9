#pragma once
#include <vector>

#include "engine/render/Drawable.h"

namespace eng {

class VectorSprite;

// Particles emitted from the object's position in world space, in bursts and at a steady rate,
// each with a lifetime, a speed within a cone, gravity, and colour and size that change over its
// life. Random draws come from eng::Random, so a seed replays a system exactly. Particles live
// in an array sized once (maxParticles): a playing system never allocates.
class ParticleSystem : public Drawable {
  public:
    enum class Shape { Circle, Square, Sprite };
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 0;
    };
    struct Range {
        float min = 0, max = 0;
    };

    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    int maxParticles = 100;
    float emissionRate = 0;  // particles per second while playing
    std::vector<Burst> bursts;
    Range startLifetime{1, 1};
    Range startSpeed{1, 3};
    Range startSize{0.1f, 0.2f};  // world units across
    Range startRotation{0, 0};    // degrees
    Range angularVelocity{0, 0};  // degrees per second
    float direction = 90;         // degrees from the object's right axis
    float spread = 360;           // full cone angle, degrees
    float radius = 0;             // particles start within this circle
    float gravity = 0;            // units per second squared, downwards
    float drag = 0;               // fraction of speed lost per second
    Color startColor;
    Color endColor{1, 1, 1, 0};  // colour at the end of life (lerped from startColor)
    float endSize = 1;           // size multiplier at the end of life
    Shape shape = Shape::Circle;
    const VectorSprite* sprite = nullptr;  // for Shape::Sprite

    void Play();
    // Stops emitting; clear also removes the living particles.
    void Stop(bool clear = false);
    void Clear() { alive_ = 0; }
    // Emits n particles at once (beyond the bursts).
    void Emit(int n);
    bool isPlaying() const { return playing_; }
    // Emitting, or any particle still alive.
    bool IsAlive() const { return playing_ || alive_ > 0; }
    int particleCount() const { return alive_; }
    // World position of a living particle (0 <= i < particleCount()).
    Vec2 ParticlePosition(int i) const { return particles_.at(size_t(i)).pos; }

    void Awake() override;
    void Update(float dt) override;
    void Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) override;

  private:
    struct Particle {
        Vec2 pos, vel;
        float age, life, size, rotation, spin;
    };
    void Reserve();

    std::vector<Particle> particles_;
    int alive_ = 0;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace eng
