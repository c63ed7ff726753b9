#pragma once
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/physics/BodyPose.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
// Force: applied over the next step, as a push. Impulse: changes the velocity at once (by
// impulse / mass).
enum class ForceMode { Force, Impulse };

// A Box2D body for this object and the colliders below it. The body is made once, when the
// object first wakes, and lives until the component is destroyed: deactivating the object only
// switches the body off, so pooled objects come back without rebuilding anything.
//
// Before each step the body is moved to where its transform now is (if anything moved it);
// after the step a dynamic or kinematic body writes its position and rotation back.
// Angles are degrees and angular velocities degrees per second, like the transforms.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Mass of the whole body, whatever the size of its shapes; 1 by default.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float linearDamping);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDamping);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision against moving bodies too, for fast small things (bullets).
    bool isBullet() const { return bullet_; }
    void SetBullet(bool bullet);
    // A body that is not simulated takes part in nothing, as if its object were inactive.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    // The body's pose as the last step left it (or as the transform put it).
    Vec2 position() const;
    float rotation() const;

    b2Body* body() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void ApplyEnabled();
    void RefreshMass();
    void SyncFromTransform();
    void WriteBack();
    void ReleaseColliders();
    void Release();

    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
    b2Body* body_ = nullptr;
    WorldPose synced_;
    Vec3 stepStart_;  // body position and angle as the step began
    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool bullet_ = false;
    bool simulated_ = true;
};

}  // namespace eng
