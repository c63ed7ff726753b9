#pragma once
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Queues Box2D's begin-contacts during the step; nothing of the game runs inside the step.
class PhysicsWorld::Listener : public b2ContactListener {
  public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override;

  private:
    PhysicsWorld& world_;
};

}  // namespace eng
