#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// Ground hazards that need nothing of the run. The turret and the car, which reach the run's
// bullets and its enemy ground, live on the core floor (game/core/MapGun.h, game/core/Car.h).

// A gear on an enemy ground: it turns, and its optional parts rock, spin and slide.
class Gear : public eng::Component {
  public:
    eng::Ref<eng::Transform> BodyGear;
    eng::Ref<eng::Transform> BodyGearRadian;
    eng::Ref<eng::Transform> BodyGearRadian_1;
    eng::Ref<eng::Transform> GearMove;
    eng::Ref<eng::Transform> Move1;
    eng::Ref<eng::Transform> Move2;

    void OnStart();

  private:
    void TurnOn();
    void Rock(float by);
    void SpinRadian();
    void Slide(bool toFirst);
};

}  // namespace game
