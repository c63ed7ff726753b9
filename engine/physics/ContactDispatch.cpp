#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// A collider cut into several fixtures touches another collider once, however many of its
// pieces touch: a begin-contact counts only when no other piece pair already touches.
bool PairAlreadyTouching(b2Contact* contact, const Collider2D* a, const Collider2D* b) {
    if (a->fixtures().size() < 2 && b->fixtures().size() < 2) return false;
    for (b2ContactEdge* e = contact->GetFixtureA()->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* other = e->contact;
        if (other == contact || !other->IsTouching()) continue;
        const Collider2D* p = ColliderOf(other->GetFixtureA());
        const Collider2D* q = ColliderOf(other->GetFixtureB());
        if ((p == a && q == b) || (p == b && q == a)) return true;
    }
    return false;
}
}  // namespace

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || PairAlreadyTouching(contact, a, b)) return;
    Contact& c = world_.queue_.emplace_back();
    c.a = a;
    c.b = b;
    c.trigger = fa->IsSensor() || fb->IsSensor();
    int n = contact->GetManifold()->pointCount;
    if (!c.trigger && n > 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        b2Vec2 p = wm.points[0];
        if (n == 2) p = 0.5f * (wm.points[0] + wm.points[1]);
        c.point = {p.x, p.y};
        c.normal = {wm.normal.x, wm.normal.y};
    } else {
        // Sensors have no manifold: the middle of where the two boxes overlap.
        const b2AABB& ba = fa->GetAABB(contact->GetChildIndexA());
        const b2AABB& bb = fb->GetAABB(contact->GetChildIndexB());
        b2Vec2 lo = b2Max(ba.lowerBound, bb.lowerBound), hi = b2Min(ba.upperBound, bb.upperBound);
        b2Vec2 p = 0.5f * (lo + hi);
        b2Vec2 d = bb.GetCenter() - ba.GetCenter();
        c.point = {p.x, p.y};
        c.normal = Vec2{d.x, d.y}.Normalized();
    }
}

void PhysicsWorld::DispatchContacts() {
    // Callbacks cannot add contacts (no step runs in them), but a swap keeps this safe anyway.
    dispatching_.swap(queue_);
    for (const Contact& c : dispatching_) {
        Deliver(c, true);
        Deliver(c, false);
    }
    dispatching_.clear();
}

void PhysicsWorld::Deliver(const Contact& c, bool toA) {
    const Ref<Collider2D>& selfRef = toA ? c.a : c.b;
    const Ref<Collider2D>& otherRef = toA ? c.b : c.a;
    Collider2D* self = selfRef.get();
    Collider2D* other = otherRef.get();
    if (!self || !other) return;
    Collision2D hit;
    hit.gameObject = &other->gameObject();
    hit.collider = other;
    hit.rigidbody = other->attachedRigidbody();
    hit.otherCollider = self;
    hit.point = c.point;
    hit.normal = toA ? -c.normal : c.normal;
    hit.trigger = c.trigger;

    // The collider's own object hears it, and the body's object when that is another one.
    Ref<GameObject> receivers[2] = {&self->gameObject(), nullptr};
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &self->gameObject())
        receivers[1] = &rb->gameObject();
    for (const Ref<GameObject>& receiver : receivers) {
        // Anything a callback did (destroy, deactivate) counts for every later call.
        for (size_t i = 0;; ++i) {
            GameObject* o = receiver.get();
            if (!o || o->destroyed() || !o->activeInHierarchy() || !otherRef) break;
            if (i >= o->components().size()) break;
            Component* comp = o->components()[i].get();
            if (comp->isActiveAndEnabled()) comp->OnCollisionEnter2D(hit);
        }
    }
}

}  // namespace eng
