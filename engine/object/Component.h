#pragma once
#include "engine/object/Ref.h"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;

// Behaviour attached to a GameObject. The scene calls the hooks in this order: Awake (once, when
// the object is first active), OnEnable, Start (once, before the first Update), Update and
// LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    const LifeToken& lifetime() const { return life_; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    LifeToken life_ = std::make_shared<Lifetime>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
};

}  // namespace eng
