#pragma once
#include "engine/object/Component.h"
#include "game/data/Enums.h"

namespace game {

// Ground hazards. Grounds carry them and the fight calls them; their behaviour arrives with the
// hazards themselves, so for now they only keep the state the fight reads.

// A car driven between its ground's waypoints.
class Car : public eng::Component {
  public:
    void OnStart() {}
    void Stop() {}
};

// A rotating or moving gear.
class Gear : public eng::Component {
  public:
    void OnStart() {}
};

// A wall turret that fires back when shot.
class MapGun : public eng::Component {
  public:
    ShootState State = ShootState::None;
    void SetUp() {}
    void Reset() {}
    void Shoot(int /*damage*/, int /*bulletIndex*/) {}
};

}  // namespace game
