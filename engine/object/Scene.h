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

    // The UI lays hidden elements out when they come active, not every frame. `activated` is
    // called with the object at the top of a subtree about to come active, before any of its
    // components hear of it; `hiddenRead` before the engine reads the place of a UI element that
    // may be hidden (a change of parent that keeps it).
    using LayoutHook = void (*)(GameObject&);
    static void SetLayoutHooks(LayoutHook activated, LayoutHook hiddenRead) {
        activationHook_ = activated;
        hiddenReadHook_ = hiddenRead;
    }

    // Every component of every object, in creation order (destroyed ones are null until flushed).
    const std::vector<Component*>& allComponents() const { return components_; }
    // The components of one kind (see ComponentKind), in creation order, destroyed ones too
    // until flushed.
    const std::vector<Component*>& componentsOf(ComponentKind kind) const {
        return byKind_[size_t(kind)];
    }

  private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    void RegisterComponent(Component* c);
    // Drops flushed components from the lists; `gone` says which.
    template <class Gone>
    void ForgetComponents(Gone gone);
    void OnRootChanged(GameObject* o, bool isRoot);
    void CollectSubtree(GameObject* o, std::vector<GameObject*>& out);
    void DestroyNow(std::vector<GameObject*>& subtree);
    // OnDisable if enabled, then OnDestroy if it ever woke; marks it destroyed.
    void Retire(Component* c);
    void RunStarts();
    // Keeps the list of enabled components (OnEnable ran, OnDisable not yet) that the frame's
    // loops walk instead of every component.
    void SetLive(Component* c, bool live);
    // The first live component made after `serial`, or the list's end.
    size_t LiveAfter(uint64_t serial) const;
    // Calls `call` on each started, active and enabled component made before `limit`, in
    // creation order, as the hooks it calls enable and disable others.
    template <class Call>
    void ForEachLive(uint64_t limit, Call call);

    static inline LayoutHook activationHook_ = nullptr;
    static inline LayoutHook hiddenReadHook_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> persistent_;
    std::vector<Component*> components_;
    std::vector<Component*> byKind_[size_t(ComponentKind::Count)];
    std::vector<Component*> live_;  // by serial, which is creation order
    uint64_t nextSerial_ = 0;
    bool liveChanged_ = false;
    bool startsPending_ = false;  // a component went live that has not started
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<GameObject*> scratch_;
    bool componentsDirty_ = false;
    bool tearingDown_ = false;
};

}  // namespace eng
