/*
 * Records what queries match, the owning object and the lifetime to watch; a null argument leaves
 * the target empty.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/object/GameObject.h"

namespace eng::tween {

Target::Target(const GameObject* object) {
    if (!object) return;
    key_ = object;
    object_ = object;
    life_ = object->lifetime();
    isObject_ = true;
}

Target::Target(const Component* component) {
    if (!component) return;
    key_ = component;
    life_ = component->lifetime();
    object_ = &component->gameObject();
}

Target::Target(const Transform* transform) {
    if (!transform) return;
    key_ = transform;
    object_ = &transform->gameObject();
    // A transform lives exactly as long as its object, whose lifetime it borrows.
    life_ = object_->lifetime();
}

}  // namespace eng::tween
