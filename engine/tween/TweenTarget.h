#pragma once
#include <cstddef>

#include "engine/object/Ref.h"

namespace eng::tween {

// What a tween animates, for two purposes: the tween dies silently once the target is destroyed,
// and kill/pause/play can address every tween of a target. A GameObject as the query also
// matches tweens on its transform and components; a Transform or Component matches only itself.
// The empty target never dies and matches nothing.
class Target {
  public:
    Target() = default;
    Target(std::nullptr_t) {}
    Target(const GameObject* object);
    Target(const Component* component);
    Target(const Transform* transform);
    Target(const GameObject& object) : Target(&object) {}
    Target(const Component& component) : Target(&component) {}
    Target(const Transform& transform) : Target(&transform) {}
    template <class T>
    Target(const Ref<T>& ref) : Target(ref.get()) {}

    bool empty() const { return key_ == nullptr; }
    bool alive() const { return !life_ || life_->alive; }
    // True when a query for `query` addresses a tween on this target.
    bool MatchedBy(const Target& query) const {
        if (query.key_ == nullptr || !alive()) return false;
        return query.key_ == key_ || (query.isObject_ && query.key_ == object_);
    }

  private:
    const void* key_ = nullptr;
    const GameObject* object_ = nullptr;  // the object that owns the target
    LifeToken life_;
    bool isObject_ = false;
};

}  // namespace eng::tween
