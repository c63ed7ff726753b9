#pragma once
#include <cstdint>

#include "engine/object/Ref.h"

namespace eng {

class GameObject;
class Transform;
struct Collision2D;

// The engine types that every frame looks for on many objects (the UI's layout, drawing and
// pointer walks). Each marks itself with its kind, so finding one is a bit test instead of a
// dynamic_cast, which compares type names on every miss.
enum class ComponentKind : uint8_t { Canvas, Graphic, RectMask, PageScroller, Count };

// ComponentKindOf<T>::kind names the kind of exactly T (not of its subclasses), for the types
// above.
template <class T>
struct ComponentKindOf {
    static constexpr bool known = false;
};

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
    // These two note that they were not overridden, and the scene stops calling them: most
    // components have neither. (An override must not call them.)
    virtual void Update(float /*dt*/) { noUpdate_ = true; }
    virtual void LateUpdate(float /*dt*/) { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    const LifeToken& lifetime() const { return life_; }

    bool HasKind(ComponentKind k) const { return (kinds_ & KindBit(k)) != 0; }

  protected:
    void MarkKind(ComponentKind k) { kinds_ |= KindBit(k); }

  private:
    static constexpr uint32_t KindBit(ComponentKind k) { return 1u << unsigned(k); }

    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    LifeToken life_ = std::make_shared<Lifetime>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    uint32_t kinds_ = 0;
    uint64_t serial_ = 0;  // creation order in the scene
};

}  // namespace eng
