#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ShapeBuilder.h"

class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;

// The first collider a ray meets.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0;  // along the ray's full length
    float distance = 0;
};

// The one Box2D world of the application: gravity (0, -9.81), units are metres.
//
// Components find it through Current() when they wake, so make the world before the scene
// content; a component that wakes with no world stays out of physics.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    // The world of the running application, or null when none exists.
    static PhysicsWorld* Current();

    // Syncs static and kinematic bodies from their transforms, steps, writes dynamic poses back
    // and queues the begin-contacts. A step of no time (the game paused) does nothing.
    void Step(float dt);
    // Delivers the queued begin-contacts as OnCollisionEnter2D to both sides, in the order they
    // began: to the enabled components of the collider's object, then of its body's object when
    // that is another one. Whatever a callback does counts at once: an object it destroyed or
    // deactivated hears nothing more, and a contact whose other side it destroyed outright
    // (DestroyImmediate) is dropped, as there is nothing left to name. A contact that happened
    // still reaches its other side when one side merely switched its collider off in response
    // (a pickup that hides itself must not swallow the bullet's hit).
    void DispatchContacts();
    // Brings every body, shape and filter up to date with the transforms (Step and the queries
    // do this first).
    void SyncTransforms();

    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    // The layer table in use: this world's own when one was set, else the project's.
    const Layers& layers() const { return ownLayers_ ? *ownLayers_ : Layers::Project(); }
    void SetLayers(Layers layers);

    // The first collider on a layer of the mask that a ray from `from` along `direction` meets
    // within `distance` (triggers count; a shape the ray starts inside is not met).
    std::optional<RaycastHit2D> Raycast(Vec2 from, Vec2 direction, float distance,
                                        LayerMask mask = kAllLayers);
    // As Raycast, for a circle of that radius moving along the ray: what a bullet would meet.
    std::optional<RaycastHit2D> CircleCast(Vec2 from, float radius, Vec2 direction, float distance,
                                           LayerMask mask = kAllLayers);
    // A collider on a layer of the mask that contains the point / overlaps the circle.
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);

    // Begin-contacts waiting for DispatchContacts.
    size_t pendingContacts() const { return queue_.size(); }
    b2World& box2d() { return *world_; }

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    class Listener;
    struct Contact {
        Ref<Collider2D> a, b;
        Vec2 point, normal;  // normal from a to b
        bool trigger = false;
    };

    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Deliver(const Contact& c, bool toA);
    ShapeBuilder& shapes() { return shapes_; }

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::optional<Layers> ownLayers_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Contact> queue_, dispatching_;
    ShapeBuilder shapes_;
};

}  // namespace eng
