/*
 * Ties a Box2D body to its object's transform. Settings live in fields, so they can be set before
 * Awake builds the body from them; afterwards the setters update both. Around each step the world
 * calls SyncFromTransform, which pushes outside moves into the body, then WriteBack, which carries
 * the result to the transform. Both rely on synced_, the pose on which transform and body last
 * agreed. ApplyEnabled alone switches the body on or off, and OnDestroy or Release ends the link.
 */
#include "engine/physics/Rigidbody2D.h"

#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// There is no default case, so compilers can warn when a new enumerator is not handled.
b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

// A null world_ means the body was already given up or never made, so nothing is torn down twice.
Rigidbody2D::~Rigidbody2D() {
    if (world_) OnDestroy();
}

void Rigidbody2D::Awake() {
    world_ = PhysicsWorld::Current();
    if (!world_) return;
    synced_ = PoseOf(transform());
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position = {synced_.position.x, synced_.position.y};
    def.angle = synced_.angle;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    // Starts switched off; ApplyEnabled turns it on once the component is enabled and simulated.
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    world_->Add(this);
    RefreshMass();
    // Colliders already below (or on) this object were static until now.
    ReleaseColliders();
}

void Rigidbody2D::OnEnable() {
    ApplyEnabled();
}
void Rigidbody2D::OnDisable() {
    ApplyEnabled();
}

// DestroyBody frees the body's fixtures, so the colliders are detached first. Leaving the world's
// list keeps the next sync from visiting a dead component.
void Rigidbody2D::OnDestroy() {
    if (!world_) return;
    ReleaseColliders();
    world_->Remove(this);
    if (body_) world_->box2d().DestroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
}

// Called while the world is being destroyed. Box2D frees the body itself, and the world is looping
// over its list, so this must neither destroy the body nor call Remove.
void Rigidbody2D::Release() {
    body_ = nullptr;
    world_ = nullptr;
}

void Rigidbody2D::ReleaseColliders() {
    // The colliders find their body again at the next sync: this one, a higher one, or none.
    std::vector<Collider2D*> below;
    gameObject().GetComponentsInChildren(below, true);
    for (Collider2D* c : below)
        c->Detach();
}

void Rigidbody2D::ApplyEnabled() {
    if (!body_) return;
    bool on = simulated_ && isActiveAndEnabled();
    if (on == body_->IsEnabled()) return;
    if (on) {
        // It may have been moved while it was off.
        synced_ = PoseOf(transform());
        // SyncFromTransform skips switched-off bodies, so the pose is caught up here. It happens
        // before enabling, so the body does not reappear at its old place.
        body_->SetTransform({synced_.position.x, synced_.position.y}, synced_.angle);
    }
    body_->SetEnabled(on);
}

void Rigidbody2D::SyncFromTransform() {
    if (!body_ || !body_->IsEnabled()) return;
    WorldPose now = PoseOf(transform());
    // Compares with the last agreed pose, not the body's, so an unmoved transform never disturbs
    // the body.
    if (now.position != synced_.position || now.angle != synced_.angle)
        body_->SetTransform({now.position.x, now.position.y}, now.angle);
    synced_ = now;
    // Read back from the body, so that WriteBack's exact comparison is between Box2D's own values.
    stepStart_ = {body_->GetPosition().x, body_->GetPosition().y, body_->GetAngle()};
}

void Rigidbody2D::WriteBack() {
    if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static) return;
    b2Vec2 p = body_->GetPosition();
    // A body the step left alone leaves its transform exactly as it was.
    if (stepStart_ == Vec3{p.x, p.y, body_->GetAngle()}) return;
    ApplyBodyPose(transform(), synced_, {p.x, p.y}, body_->GetAngle());
    // Reread after writing; otherwise the next sync would take this write for an outside move.
    synced_ = PoseOf(transform());
}

// Scales the inertia derived from the shapes to the chosen mass. Box2D gives and takes inertia
// about the body origin, so the centre's share is removed, the rest scaled, and the share for the
// new mass added. With shape mass 2, inertia 5, centre (1, 0) and mass_ 4: 5 - 2 = 3, times 4 / 2
// is 6, plus 4 is 10.
void Rigidbody2D::RefreshMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    float offCentre = mass_ * b2Dot(md.center, md.center);
    if (md.mass > 0 && md.I > 0) {
        float aboutCentre = md.I - md.mass * b2Dot(md.center, md.center);
        md.I = aboutCentre * (mass_ / md.mass) + offCentre;
    } else {
        // Nothing to scale, and dividing by a zero mass is avoided. Without inertia, torques do
        // not turn the body.
        md.I = 0;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // SetType recomputes mass from the shapes' densities, so the chosen mass must be put back.
    // SetFixedRotation does the same.
    RefreshMass();
}

// velocity_ holds only the last value set; collisions and gravity show up in the body alone.
Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body that is given a spin.
    if (freezeRotation_) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

// Without a body the push is lost, not stored. On mass 2, an impulse of (6, 0) adds 3 m/s at once;
// the same force over a 0.02 s step adds 0.06.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN become a tiny mass, because Box2D would turn a mass of zero or less
    // into 1.
    mass_ = mass > 0 ? mass : 1e-4f;
    RefreshMass();
}

void Rigidbody2D::SetDrag(float linearDamping) {
    drag_ = linearDamping;
    if (body_) body_->SetLinearDamping(linearDamping);
}

void Rigidbody2D::SetAngularDrag(float angularDamping) {
    angularDrag_ = angularDamping;
    if (body_) body_->SetAngularDamping(angularDamping);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    RefreshMass();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    ApplyEnabled();
}

// With a body, a transform moved since the last sync does not show here yet.
Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

}  // namespace eng
