#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"

namespace eng {

// Owns every object. Destroy is deferred to the end of the frame (FlushDestroyed) and takes the
// children along; handles (Ref<T>) read null from then on.
class Scene {
  public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // A new active object, a root when parent is null. Components added to it wake at once.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr,
                             bool rectTransform = false);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys at once, outside the frame (scene unloads, tests).
    void DestroyImmediate(GameObject* object);

    // Root objects, in creation order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    // "Name" or "Root/Child/...": starting from a root object, active or not.
    GameObject* Find(std::string_view path) const;
    // Depth-first search of every object for the first one with that name.
    GameObject* FindByName(std::string_view name, bool includeInactive = true) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    size_t objectCount() const { return objects_.size(); }

    // Objects that survive UnloadAll (the game manager, the SDK facade).
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every root object that is not persistent.
    void UnloadAll();

    // The frame phases the application runs.
    void Update(float dt);
    void LateUpdate(float dt);
    void FlushDestroyed();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Every component of every object, in creation order (destroyed ones are null until flushed).
    const std::vector<Component*>& allComponents() const { return components_; }

  private:
    friend class GameObject;
    friend class Transform;
    void RegisterComponent(Component* c) { components_.push_back(c); }
    void OnRootChanged(GameObject* o, bool isRoot);
    void CollectSubtree(GameObject* o, std::vector<GameObject*>& out);
    void DestroyNow(std::vector<GameObject*>& subtree);
    // OnDisable if enabled, then OnDestroy if it ever woke; marks it destroyed.
    void Retire(Component* c);
    void RunStarts();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> persistent_;
    std::vector<Component*> components_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<GameObject*> scratch_;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace eng
