#pragma once
#include <string_view>
#include <vector>

#include "engine/object/Math.h"

namespace eng {

class GameObject;

// Position, z rotation (degrees) and scale relative to the parent. A negative x scale mirrors
// everything below it. World rotation is the sum of the local rotations up the chain (mirrors do
// not flip it), world scale the product of the scales; positions go through the full matrices.
class Transform {
  public:
    explicit Transform(GameObject* owner, bool rect = false) : owner_(owner), rect_(rect) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    GameObject& gameObject() const { return *owner_; }
    // A RectTransform: told by a flag, as the UI's walks ask it of every object each frame.
    bool isRect() const { return rect_; }

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t i) const { return children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
    // Descendant by a relative path of names ("Points/Center"); null when there is none.
    Transform* Find(std::string_view path) const;
    // Path from the root of this tree down to this transform, for messages.
    std::string Path() const;
    bool IsChildOf(const Transform* ancestor) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    // Unit axes of the world rotation alone.
    Vec2 right() const;
    Vec2 up() const;

  private:
    friend class Scene;
    GameObject* owner_;
    bool rect_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
