#pragma once
#include <cstddef>
#include <memory>

namespace eng {

class GameObject;
class Component;
class Transform;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifetime {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Lifetime>;

const LifeToken& LifetimeOf(const GameObject* o);
const LifeToken& LifetimeOf(const Component* c);
const LifeToken& LifetimeOf(const Transform* t);

// A handle to a scene object or component that reads null once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = LifetimeOf(p);
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    LifeToken life_;
};

}  // namespace eng
