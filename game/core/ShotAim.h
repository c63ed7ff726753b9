#pragma once
#include <optional>

#include "engine/object/Math.h"

namespace game {

class GamePlayController;

// What a shot of the hero's would do, for the driver's `shoot`.
enum class Aim { Head, Body, Miss };

// The radius of the hero's bullets' collider, 0 if the scene has none.
float HeroBulletRadius(GamePlayController& play);

// What the hero's gun would hit if it fired now: the centre pellet, as wide as `radius`, along
// the drawn barrel, against the enemy as it will be when the bullet arrives (`enemyVelocity`
// taken as constant) and against the enemy ground's colliders, which the shot switches on.
// Empty when there is no gun, enemy or physics world.
std::optional<Aim> AimNow(GamePlayController& play, eng::Vec2 enemyVelocity, float radius);

}  // namespace game
