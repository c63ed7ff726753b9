#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace eng {

class Scene;

// A named node of the scene with a transform and an ordered list of components. Created and
// owned by a Scene; see Scene::CreateObject and Scene::Destroy.
class GameObject {
  public:
    GameObject(Scene* scene, std::string name, bool rectTransform);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const {
        return transform_->isRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
    }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return !life_->alive || pendingDestroy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // Adds an already made component (the asset loader builds them by name).
    Component* AddComponent(std::unique_ptr<Component> component);

    // T when the component is one (or derives from one), else null.
    template <class T>
    static T* As(Component* c) {
        if constexpr (ComponentKindOf<T>::known)
            return c->HasKind(ComponentKindOf<T>::kind) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (T* t = As<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (T* t = As<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (Transform* c : transform_->children())
            c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_.get(); t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Child by relative path ("Points/Center"), or null.
    GameObject* Find(std::string_view path) const {
        Transform* t = transform_->Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    const LifeToken& lifetime() const { return life_; }

  private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    // `top`: the object whose own change this is (the activation hook hears of it alone).
    void RefreshActive(bool parentActive, bool top = false);
    void ActivateComponents();
    // Awake once, then OnEnable while active and enabled.
    void Wake(Component* c);
    void DeactivateComponents();

    Scene* scene_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<Lifetime>();
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    size_t sceneIndex_ = 0;
};

}  // namespace eng
