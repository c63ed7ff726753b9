/*
 * Switches components on and off and finds the life token behind a pointer. SetEnabled shares
 * enableCalled_ with GameObject's activation code, so OnEnable and OnDisable stay paired whichever
 * side makes the change.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; GameObject::Wake reads it on activation.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        owner_->scene().SetLive(this, true);
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        owner_->scene().SetLive(this, false);
        OnDisable();
    }
}

const LifeToken& LifetimeOf(const GameObject* o) {
    return o->lifetime();
}
const LifeToken& LifetimeOf(const Component* c) {
    return c->lifetime();
}
const LifeToken& LifetimeOf(const Transform* t) {
    // A transform is owned by its object, so the object's token covers it.
    return t->gameObject().lifetime();
}

}  // namespace eng
