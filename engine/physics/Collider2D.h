#pragma once
#include <span>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/BodyPose.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// The shape of an object for physics. It joins the nearest Rigidbody2D on its object or above
// it (keeping its place relative to that body); with none, it is a static collider of its own
// that follows its transform. It takes the world scale of its object, mirroring included, and
// reshapes itself when that scale changes. While the component or its object is disabled it is
// never met: not by bodies, not by queries.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger is met but never pushes: contacts are reported, bodies pass through.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    // The body this collider is part of, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
    // Whether a world point lies inside (always false while disabled).
    bool OverlapPoint(Vec2 world) const;
    std::span<b2Fixture* const> fixtures() const { return fixtures_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Adds the collider's shapes, given in its object's local space.
    virtual void BuildShapes(ShapeBuilder& out) const = 0;
    // Call when a property that changes the shape is set.
    void ShapeChanged() { shapeDirty_ = true; }

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    // Brings body, shape and filter up to date with the object; run before every step.
    void Sync();
    b2Body* Body() const;
    void Rebuild(b2Body* body, const Affine2& toBody);
    void ApplyFilter();
    void DestroyFixtures();
    void Detach();
    void Release();

    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
    Ref<Rigidbody2D> attached_;
    b2Body* ownBody_ = nullptr;  // the static body of a collider with no Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    Affine2 builtToBody_;
    uint64_t chain_ = 0;  // the ancestor chain the attachment was resolved for
    uint64_t filterVersion_ = 0;
    int filterLayer_ = -1;
    Vec2 offset_;
    bool trigger_ = false;
    bool shapeDirty_ = true;
    bool resolved_ = false;
};

}  // namespace eng
