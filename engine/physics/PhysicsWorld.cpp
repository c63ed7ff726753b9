#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
PhysicsWorld* gCurrent = nullptr;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Room for the contacts of a busy frame, so steady play never grows the queue.
constexpr size_t kQueueReserve = 128;

// Unordered lists with each item knowing its place, for removal in constant time.
template <class T, class Index>
void AddTo(std::vector<T*>& list, T* item, Index index) {
    index(item) = list.size();
    list.push_back(item);
}
template <class T, class Index>
void RemoveFrom(std::vector<T*>& list, T* item, Index index) {
    size_t i = index(item);
    if (i >= list.size() || list[i] != item) return;
    list[i] = list.back();
    index(list[i]) = i;
    list.pop_back();
}
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
    // Nothing here rests long, and a sleeping body would not notice a static collider that a
    // tween moves into it.
    world_->SetAllowSleeping(false);
    queue_.reserve(kQueueReserve);
    dispatching_.reserve(kQueueReserve);
    gCurrent = this;
}

PhysicsWorld::~PhysicsWorld() {
    if (gCurrent == this) gCurrent = nullptr;
    // The Box2D world frees every body and fixture; the components only forget them.
    for (Rigidbody2D* rb : bodies_)
        rb->Release();
    for (Collider2D* c : colliders_)
        c->Release();
    world_->SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::Current() {
    return gCurrent;
}

void PhysicsWorld::Add(Rigidbody2D* body) {
    AddTo(bodies_, body, [](Rigidbody2D* rb) -> size_t& { return rb->worldIndex_; });
}
void PhysicsWorld::Remove(Rigidbody2D* body) {
    RemoveFrom(bodies_, body, [](Rigidbody2D* rb) -> size_t& { return rb->worldIndex_; });
}
void PhysicsWorld::Add(Collider2D* collider) {
    AddTo(colliders_, collider, [](Collider2D* c) -> size_t& { return c->worldIndex_; });
}
void PhysicsWorld::Remove(Collider2D* collider) {
    RemoveFrom(colliders_, collider, [](Collider2D* c) -> size_t& { return c->worldIndex_; });
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
    world_->SetGravity({g.x, g.y});
}

void PhysicsWorld::SetLayers(Layers layers) {
    ownLayers_ = std::move(layers);
}

void PhysicsWorld::SyncTransforms() {
    // Bodies first: colliders on a body are placed relative to where it now is.
    for (Rigidbody2D* rb : bodies_)
        rb->SyncFromTransform();
    for (Collider2D* c : colliders_)
        c->Sync();
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0)) return;
    SyncTransforms();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_)
        rb->WriteBack();
}

}  // namespace eng
