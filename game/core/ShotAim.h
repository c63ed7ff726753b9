#pragma once
#include <vector>

#include "engine/object/Math.h"

namespace eng {
class BoxCollider2D;
}

namespace game {

class GamePlayController;

// What a volley of the hero's should do, for the driver's `shoot`.
enum class Aim { Head, Body, Miss };

const char* AimName(Aim aim);

// Judges, frame by frame, whether the hero's whole volley fired now would give an outcome with a
// margin to spare: every pellet of a spray, every shot of a burst as the gun keeps turning toward
// level, against the enemy's parts as they move (each led by its own velocity, seen over the
// frames it has watched) and against everything that could stop a bullet first.
class ShotAim {
  public:
    // How far (world units) a real bullet may stray from the forecast path: a volley is judged
    // with bullets this much thinner (what surely hits) and this much fatter (what may touch).
    static constexpr float kMargin = 0.075f;
    // A miss must be clear of the enemy by more: it is asked to miss every time.
    static constexpr float kMissMargin = 0.15f;
    // An enemy turning faster than this (degrees a second) is spinning, not rocking: its parts
    // cannot be led.
    static constexpr float kMaxSpin = 200;

    explicit ShotAim(GamePlayController& play) : play_(play) {}

    // Call once a frame: learns how each part of the enemy moves.
    void Observe();
    // Whether a volley fired by a tap now surely gives `want`.
    bool Gives(Aim want) const;

  private:
    struct Part {
        const eng::BoxCollider2D* box;
        bool head;
        eng::Vec2 centre, velocity;
        bool known = false;  // the velocity was seen over a frame (else it is not known yet)
    };
    std::vector<Part> Parts() const;

    // Seconds from now the enemy keeps the motion it was seen in; past it the forecast is void.
    float Steady() const;

    GamePlayController& play_;
    std::vector<Part> seen_;  // the enemy's parts as the last Observe saw them
    const void* enemy_ = nullptr;
    float angle_ = 0, spin_ = 0;  // the enemy's world rotation and its rate (degrees a second)
};

// The radius of the hero's bullets' collider at launch scale, 0 if the scene has none.
float HeroBulletRadius(GamePlayController& play);

}  // namespace game
