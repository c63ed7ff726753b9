/*
 * Carries a change of activity down the object tree and into the components' hooks. SetActive and
 * OnParentChanged both lead to RefreshActive, which combines the parent's state with the object's
 * own flag, then wakes or disables the components before going on to the children. Components
 * attached later go through the same Wake. Hooks may change all this midway, so the loops go by
 * index and the state is read again after a hook.
 */
#include "engine/object/GameObject.h"

#include "engine/object/Scene.h"

namespace eng {

GameObject::GameObject(Scene* scene, std::string name_, bool rect)
    : name(std::move(name_)),
      scene_(scene),
      transform_(rect ? std::make_unique<RectTransform>(this) : std::make_unique<Transform>(this)) {
}

GameObject::~GameObject() {
    life_->alive = false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true, true);
}

void GameObject::OnParentChanged() {
    Transform* p = transform_->parent();
    scene_->OnRootChanged(this, p == nullptr);
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true, true);
}

void GameObject::RefreshActive(bool parentActive, bool top) {
    bool now = parentActive && activeSelf_;
    // With the result unchanged the children have nothing to learn, so the walk ends; switching on
    // a child of an inactive parent stops here.
    if (now == activeInHierarchy_) return;
    if (now && top && Scene::activationHook_) Scene::activationHook_(*this);
    activeInHierarchy_ = now;
    if (now)
        ActivateComponents();
    else
        DeactivateComponents();
    // Callbacks may re-parent or deactivate; index the live list and pass the current state.
    for (size_t i = 0; i < transform_->children().size(); ++i)
        transform_->children()[i]->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::ActivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        // An earlier component's hook may have switched the object off; the rest then wait for the
        // next activation.
        if (!activeInHierarchy_) return;
        Component* c = components_[i].get();
        if (!c->destroyed_) Wake(c);
    }
}

void GameObject::Wake(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Tested after Awake, which may have disabled the component or deactivated the object.
    // enableCalled_ prevents a second OnEnable if Awake already led to one.
    if (activeInHierarchy_ && c->enabled_ && !c->enableCalled_ && !c->destroyed_) {
        c->enableCalled_ = true;
        scene_->SetLive(c, true);
        c->OnEnable();
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Components whose OnEnable has not run, such as disabled ones, get no OnDisable.
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            scene_->SetLive(c, false);
            c->OnDisable();
        }
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // Owner and registration come before Wake, because Awake may already use the object and its
    // scene. On an inactive object Awake waits for activation.
    scene_->RegisterComponent(c);
    if (activeInHierarchy_) Wake(c);
}

}  // namespace eng
