#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
PhysicsWorld* gCurrent = nullptr;
}

PhysicsWorld::PhysicsWorld() { gCurrent = this; }
PhysicsWorld::~PhysicsWorld() {
    if (gCurrent == this) gCurrent = nullptr;
}
PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}

}  // namespace eng
