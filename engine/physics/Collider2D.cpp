/*
 * Keeps a collider's Box2D fixtures in step with its object. Sync is the centre: it finds the
 * Rigidbody2D to join or makes a static body, places that body, then runs Rebuild and ApplyFilter
 * only when shape or filter went stale. SetOffset and ShapeChanged merely mark the shape dirty, so
 * their effect waits for the next Sync. The pointers in fixtures_ belong to ownBody_ when that is
 * set and to the attached body otherwise, so teardown asks for ownBody_ first. Until Awake has
 * found a world, Sync does nothing.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {

namespace {
// The engine-wide surface: some grip, no bounce.
constexpr float kFriction = 0.4f;
constexpr float kDensity = 1.0f;

// Rebuild creates circles, edges and polygons only, so the default case stands for polygons.
ShapeDesc::Kind KindOf(const b2Fixture* f) {
    switch (f->GetType()) {
        case b2Shape::e_circle:
            return ShapeDesc::Kind::Circle;
        case b2Shape::e_edge:
            return ShapeDesc::Kind::Edge;
        default:
            return ShapeDesc::Kind::Polygon;
    }
}

// Writes a description into a Box2D shape of the same kind.
void Fill(b2Shape& shape, const ShapeDesc& d) {
    // The casts are unchecked: the shape's type must match d.kind. Rebuild ensures that by
    // comparing KindOf first or by picking the shape from the kind.
    switch (d.kind) {
        case ShapeDesc::Kind::Circle: {
            auto& c = static_cast<b2CircleShape&>(shape);
            c.m_p = d.v[0];
            c.m_radius = d.radius;
            break;
        }
        case ShapeDesc::Kind::Edge:
            static_cast<b2EdgeShape&>(shape).SetTwoSided(d.v[0], d.v[1]);
            break;
        case ShapeDesc::Kind::Polygon:
            static_cast<b2PolygonShape&>(shape).Set(d.v, d.count);
            break;
    }
}
}  // namespace

Collider2D::~Collider2D() {
    // Normally OnDestroy has run; this only keeps the world from holding a dead pointer.
    if (!world_) return;
    if (ownBody_) world_->box2d().DestroyBody(ownBody_);
    world_->Remove(this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    trigger_ = trigger;
    // Live fixtures switch at once; those built later take trigger_ in Rebuild.
    for (b2Fixture* f : fixtures_)
        f->SetSensor(trigger);
}

void Collider2D::Awake() {
    world_ = PhysicsWorld::Current();
    if (world_) world_->Add(this);
}

void Collider2D::OnEnable() {
    Sync();
}

void Collider2D::OnDisable() {
    // An own body keeps its fixtures while switched off, and Sync switches it on again. On a
    // shared body the fixtures must go instead, since disabling it would silence its other
    // colliders too.
    if (ownBody_)
        ownBody_->SetEnabled(false);
    else
        DestroyFixtures();
}

void Collider2D::OnDestroy() {
    if (!world_) return;
    // Detach needs world_, so the pointer is cleared last; the destructor then sees null and
    // returns.
    Detach();
    world_->Remove(this);
    world_ = nullptr;
}

// Forgets the Box2D pointers without destroying what they point at. With world_ null, OnDestroy,
// Sync and the destructor return early from then on.
void Collider2D::Release() {
    world_ = nullptr;
    ownBody_ = nullptr;
    fixtures_.clear();
    attached_.reset();
}

b2Body* Collider2D::Body() const {
    if (ownBody_) return ownBody_;
    Rigidbody2D* rb = attached_.get();
    return rb ? rb->body_ : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled()) return false;
    b2Body* body = Body();
    if (!body || !body->IsEnabled()) return false;
    // These are the fixtures as the last Sync left them; a resize made since then does not count
    // yet.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

void Collider2D::Sync() {
    if (!world_ || !isActiveAndEnabled()) return;
    WorldPose pose = PoseOf(transform());
    // The walk up the parents runs only on first use, after a Detach, or when the ancestor chain
    // changed. It starts at the collider's own object, so the nearest usable body wins.
    if (!resolved_ || pose.chain != chain_) {
        Rigidbody2D* found = nullptr;
        for (Transform* t = &transform(); t && !found; t = t->parent()) {
            Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
            if (rb && rb->body_ && rb->world_ == world_) found = rb;
        }
        // Re-parenting that still leads to the same body keeps the fixtures and their contacts.
        if (!resolved_ || found != attached_.get()) {
            Detach();
            attached_ = found;
        }
        chain_ = pose.chain;
        resolved_ = true;
    }

    b2Body* body;
    Affine2 frame;
    if (Rigidbody2D* rb = attached_.get()) {
        // The body follows its transform first, because the frame read from synced_ below must
        // match the pose the shapes are placed against.
        rb->SyncFromTransform();
        body = rb->body_;
        frame = rb->synced_.BodyFrame();
    } else {
        b2Vec2 at{pose.position.x, pose.position.y};
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = at;
            def.angle = pose.angle;
            def.userData.pointer = reinterpret_cast<uintptr_t>(this);
            ownBody_ = world_->box2d().CreateBody(&def);
        } else {
            if (!ownBody_->IsEnabled()) ownBody_->SetEnabled(true);
            // An exact comparison: a static collider that has not moved skips SetTransform and the
            // broad-phase update that comes with it.
            if (ownBody_->GetPosition() != at || ownBody_->GetAngle() != pose.angle)
                ownBody_->SetTransform(at, pose.angle);
        }
        body = ownBody_;
        frame = pose.BodyFrame();
    }
    // What the body cannot carry ends up in the vertices. With a body at (5, 0) and an unrotated
    // collider at (7, 0) scaled by 2, toBody scales by 2 and moves by (2, 0). For an own body the
    // translation cancels out, so moving it needs no new shapes.
    Affine2 toBody = frame.Inverse() * pose.matrix;
    if (shapeDirty_ || !SameMatrix(toBody, builtToBody_)) Rebuild(body, toBody);
    const Layers& layers = world_->layers();
    if (filterLayer_ != gameObject().layer || filterVersion_ != layers.version()) ApplyFilter();
}

void Collider2D::Rebuild(b2Body* body, const Affine2& toBody) {
    ShapeBuilder& builder = world_->shapes();
    builder.Reset(toBody);
    BuildShapes(builder);
    const std::vector<ShapeDesc>& shapes = builder.shapes();

    // Count and order of kinds must both match; one more polygon piece than before forces new
    // fixtures.
    bool sameKinds = shapes.size() == fixtures_.size();
    for (size_t i = 0; sameKinds && i < shapes.size(); ++i)
        sameKinds = KindOf(fixtures_[i]) == shapes[i].kind;
    if (sameKinds) {
        // Reshape in place: the contacts of the fixtures carry on instead of beginning again.
        for (size_t i = 0; i < shapes.size(); ++i)
            Fill(*fixtures_[i]->GetShape(), shapes[i]);
        // Re-reads the fixtures' bounds at the same pose.
        if (!fixtures_.empty()) body->SetTransform(body->GetPosition(), body->GetAngle());
    } else {
        for (b2Fixture* f : fixtures_)
            body->DestroyFixture(f);
        fixtures_.clear();
        // One scratch shape of each kind is enough, because CreateFixture clones the shape it is
        // given.
        b2CircleShape circle;
        b2EdgeShape edge;
        b2PolygonShape polygon;
        for (const ShapeDesc& s : shapes) {
            b2Shape* shape = s.kind == ShapeDesc::Kind::Circle ? static_cast<b2Shape*>(&circle)
                             : s.kind == ShapeDesc::Kind::Edge ? static_cast<b2Shape*>(&edge)
                                                               : static_cast<b2Shape*>(&polygon);
            Fill(*shape, s);
            b2FixtureDef def;
            def.shape = shape;
            def.density = kDensity;
            def.friction = kFriction;
            def.isSensor = trigger_;
            // Contact dispatch gets from a fixture back to its collider through this pointer.
            def.userData.pointer = reinterpret_cast<uintptr_t>(this);
            fixtures_.push_back(body->CreateFixture(&def));
        }
        filterLayer_ = -1;  // new fixtures carry the default filter until ApplyFilter
    }
    // Both branches may have changed the area on the body, so its mass is refreshed either way.
    if (Rigidbody2D* rb = attached_.get()) rb->RefreshMass();
    builtToBody_ = toBody;
    shapeDirty_ = false;
}

void Collider2D::ApplyFilter() {
    const Layers& layers = world_->layers();
    int layer = gameObject().layer;
    b2Filter filter;
    // Box2D lets two fixtures meet when each one's mask holds the other's category. A layer
    // outside 0..15 gets zero for both, so it meets nothing.
    filter.categoryBits = layers.CategoryBits(layer);
    filter.maskBits = layers.CollisionBits(layer);
    for (b2Fixture* f : fixtures_)
        f->SetFilterData(filter);
    filterLayer_ = layer;
    filterVersion_ = layers.version();
}

void Collider2D::DestroyFixtures() {
    if (!fixtures_.empty()) {
        if (ownBody_) {
            for (b2Fixture* f : fixtures_)
                ownBody_->DestroyFixture(f);
        } else if (Rigidbody2D* rb = attached_.get(); rb && rb->body_) {
            for (b2Fixture* f : fixtures_)
                rb->body_->DestroyFixture(f);
            rb->RefreshMass();
        }
        fixtures_.clear();
    }
    // The next Sync must build again even if toBody equals builtToBody_, as the fixtures are gone.
    shapeDirty_ = true;
}

void Collider2D::Detach() {
    if (!world_) return;
    if (ownBody_) {
        // Destroying a body takes its fixtures along, so the list is just cleared, not walked.
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
        fixtures_.clear();
    } else {
        DestroyFixtures();
    }
    attached_.reset();
    resolved_ = false;
    shapeDirty_ = true;
}

}  // namespace eng
