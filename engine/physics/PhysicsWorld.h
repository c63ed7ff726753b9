#pragma once

namespace eng {

// The one Box2D world of the application.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    // The world of the running application, or null when none exists.
    static PhysicsWorld* Current();

    // Syncs static and kinematic bodies from their transforms, steps, writes dynamic poses back
    // and queues the begin-contacts.
    void Step(float dt);
    // Delivers the queued begin-contacts as OnCollisionEnter2D to both objects, if still active.
    void DispatchContacts();
};

}  // namespace eng
