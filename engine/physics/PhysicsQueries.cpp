/*
 * Answers ray, moving-circle, point and circle questions against the Box2D world. Each query first
 * brings bodies and shapes up to date with their transforms, then has Box2D's broad phase offer
 * fixtures, which Searched filters by layer. RayCallback narrows the ray to the nearest hit, while
 * OverlapCallback runs an exact test on each candidate and stops at the first one accepted.
 * Switched-off bodies have no broad-phase entries, so no query meets them.
 */
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// The longest ray Box2D is asked for; farther than anything in a scene.
constexpr float kMaxRay = 1e5f;

// Gives the fixture's collider when its layer is in the mask, else null. Mask 5 (binary 101)
// admits layers 0 and 2: for layer 2, 5 >> 2 is 1, whose low bit is set. The range check must come
// before the shift, since a negative shift count is undefined.
Collider2D* Searched(b2Fixture* f, LayerMask mask) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!c) return nullptr;
    int layer = c->gameObject().layer;
    return layer >= 0 && layer < 32 && (mask >> layer & 1u) ? c : nullptr;
}

// Box2D offers fixtures in no useful order. Returning the fraction clips the ray there, so later
// reports are no farther and the last one stored is the nearest.
class RayCallback : public b2RayCastCallback {
  public:
    explicit RayCallback(LayerMask mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = Searched(f, mask_);
        if (!c) return -1;  // not there: go on as if it were not
        hit.collider = c;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        return fraction;  // only nearer ones from now on
    }
    RaycastHit2D hit;

  private:
    LayerMask mask_;
};

// Walks every fixture whose bounds touch the box until `test` accepts one.
template <class Test>
class OverlapCallback : public b2QueryCallback {
  public:
    OverlapCallback(LayerMask mask, Test test) : mask_(mask), test_(test) {}
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = Searched(f, mask_);
        if (c && test_(f)) found = c;
        // False ends the query, so a test that refuses everything gets to see every candidate.
        return found == nullptr;
    }
    Collider2D* found = nullptr;

  private:
    LayerMask mask_;
    Test test_;
};
}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 from, Vec2 direction, float distance,
                                                  LayerMask mask) {
    Vec2 dir = direction.Normalized();
    // The negated comparison refuses a NaN distance along with zero and negative ones.
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    distance = std::fmin(distance, kMaxRay);
    SyncTransforms();
    RayCallback cb(mask);
    Vec2 to = from + dir * distance;
    world_->RayCast(&cb, {from.x, from.y}, {to.x, to.y});
    if (!cb.hit.collider) return std::nullopt;
    // The fraction is of the clamped ray: 0.25 of a 10 metre ray gives 2.5.
    cb.hit.distance = cb.hit.fraction * distance;
    return cb.hit;
}

std::optional<RaycastHit2D> PhysicsWorld::CircleCast(Vec2 from, float radius, Vec2 direction,
                                                     float distance, LayerMask mask) {
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    distance = std::fmin(distance, kMaxRay);
    radius = std::fmax(radius, 1e-4f);
    SyncTransforms();
    b2Vec2 start{from.x, from.y}, travel{dir.x * distance, dir.y * distance};
    b2Vec2 centre{0, 0};
    b2ShapeCastInput input;
    // The proxy points at `centre` instead of copying it, so `centre` must outlive the casts
    // below. It stays at the local origin; transformB carries it to the start.
    input.proxyB.Set(&centre, 1, radius);
    input.transformB.Set(start, 0);
    input.translationB = travel;
    RaycastHit2D best;
    // Cast fractions run from 0 to 1, so starting at 2 lets the first hit win.
    best.fraction = 2;
    // Every fixture near the swept circle, then an exact cast against each piece of it.
    auto test = [&](b2Fixture* f) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            input.proxyA.Set(f->GetShape(), child);
            input.transformA = f->GetBody()->GetTransform();
            b2ShapeCastOutput out;
            if (b2ShapeCast(&out, &input) && out.lambda < best.fraction) {
                best.collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
                best.point = {out.point.x, out.point.y};
                best.normal = {out.normal.x, out.normal.y};
                best.fraction = out.lambda;
            }
        }
        return false;  // look at them all
    };
    OverlapCallback<decltype(test)> cb(mask, test);
    b2AABB box;
    // Covers the circle at both ends of its path. From (0, 0) travelling (-4, 2) with radius 0.5,
    // the box runs from (-4.5, -0.5) to (0.5, 2.5).
    box.lowerBound = b2Min(start, start + travel) - b2Vec2(radius, radius);
    box.upperBound = b2Max(start, start + travel) + b2Vec2(radius, radius);
    world_->QueryAABB(&cb, box);
    if (!best.collider) return std::nullopt;
    best.distance = best.fraction * distance;
    return best;
}

// When several colliders contain the point, the broad phase's order decides which is returned.
// Box2D edges contain no points, so an edge shape is never found here.
Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
    SyncTransforms();
    b2Vec2 p{point.x, point.y};
    auto test = [p](b2Fixture* f) { return f->TestPoint(p); };
    OverlapCallback<decltype(test)> cb(mask, test);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&cb, box);
    return cb.found;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    SyncTransforms();
    b2CircleShape circle;
    // Zero, negative and NaN radii all become a tiny circle.
    circle.m_radius = std::fmax(radius, 1e-4f);
    b2Transform at;
    at.Set({center.x, center.y}, 0);
    auto test = [&circle, &at](b2Fixture* f) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform()))
                return true;
        return false;
    };
    OverlapCallback<decltype(test)> cb(mask, test);
    b2AABB box;
    box.lowerBound = {center.x - circle.m_radius, center.y - circle.m_radius};
    box.upperBound = {center.x + circle.m_radius, center.y + circle.m_radius};
    world_->QueryAABB(&cb, box);
    return cb.found;
}

}  // namespace eng
