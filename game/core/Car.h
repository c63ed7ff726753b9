#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

// A car on a CarMove ground: it drives between the ground's waypoints, wheels turning, body
// bouncing, with the enemy riding on it, from the enemy's entry hop until the hero's volley.
class Car : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Transform>> Listwheel;
    float Speed = 0;

  private:
    int CountAiMove = 0;
    float Rag = 0;
    bool CannotMove = false;
    float Scale = 1;

  public:
    bool Left = false;

    void OnStart();
    void StopAllTween();

  private:
    bool scaleTaken_ = false;
    void Bounce();
    void StartAction();
    void TurnWheels(float seconds);
};

}  // namespace game
