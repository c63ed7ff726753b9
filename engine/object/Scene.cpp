/*
 * Keeps the object trees and runs the lifecycle of their components. Update first starts waiting
 * components, then it and LateUpdate walk live_, the enabled components sorted by serial. A
 * callback may change that list through SetLive or a destruction, so liveChanged_ tells the
 * running loop to find its place again by serial. Destroy only queues, and FlushDestroyed empties
 * the queues. Objects end in DestroyNow, whether queued or destroyed at once, and it runs the
 * callbacks before it clears lifetimes and frees memory.
 */
#include "engine/object/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() {
    tearingDown_ = true;
    std::vector<GameObject*> all;
    for (GameObject* r : std::vector<GameObject*>(roots_))
        CollectSubtree(r, all);
    // One batch for all the trees, so OnDisable and OnDestroy run while the objects of the other
    // trees still exist.
    DestroyNow(all);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent, bool rectTransform) {
    auto owned = std::make_unique<GameObject>(this, std::move(name), rectTransform);
    GameObject* o = owned.get();
    // The object's own slot in objects_, which lets DestroyNow remove it without a search. It must
    // be updated whenever the object moves to another slot.
    o->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        // Taken over from the parent, so an object made under an inactive one starts out inactive
        // in the hierarchy.
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_.get());
    } else {
        roots_.push_back(o);
    }
    return o;
}

void Scene::RegisterComponent(Component* c) {
    // Serials only grow and components are appended, which keeps these lists in creation order. A
    // component with several kinds goes into several lists.
    c->serial_ = nextSerial_++;
    components_.push_back(c);
    for (size_t k = 0; k < size_t(ComponentKind::Count); ++k)
        if (c->HasKind(ComponentKind(k))) byKind_[k].push_back(c);
}

template <class Gone>
void Scene::ForgetComponents(Gone gone) {
    std::erase_if(components_, gone);
    for (auto& list : byKind_)
        std::erase_if(list, gone);
    // A removal shifts the later entries, so a loop that is walking live_ has to look up its index
    // again.
    if (std::erase_if(live_, gone) > 0) liveChanged_ = true;
}

void Scene::SetLive(Component* c, bool live) {
    // Finds the component's place by its serial, which serves both as the presence test and as the
    // insertion point that keeps live_ sorted. A repeated call with the same state changes
    // nothing.
    auto it = std::lower_bound(live_.begin(), live_.end(), c->serial_,
                               [](const Component* a, uint64_t s) { return a->serial_ < s; });
    bool present = it != live_.end() && *it == c;
    if (live == present) return;
    if (live) {
        live_.insert(it, c);
        if (!c->started_) startsPending_ = true;
    } else {
        live_.erase(it);
    }
    liveChanged_ = true;
}

// Searches by serial and not by pointer, so it works even if the component just called is gone.
// With serials 2, 5, 9 and 5 just called, the removal of 2 or of 5 both lead to index 1, which
// holds 9.
size_t Scene::LiveAfter(uint64_t serial) const {
    auto it = std::upper_bound(live_.begin(), live_.end(), serial,
                               [](uint64_t s, const Component* a) { return s < a->serial_; });
    return size_t(it - live_.begin());
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed()) return;
    object->pendingDestroy_ = true;
    // Queued as a Ref, so an object that is destroyed by another route before the flush reads null
    // there and is skipped.
    pendingObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    // Asks for the lifetime only, so an object already queued by Destroy can still be destroyed at
    // once.
    if (!object || !object->life_->alive) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    DestroyNow(subtree);
    std::erase_if(components_, [](Component* c) { return c == nullptr; });
}

// Lists a parent before its children; DestroyNow relies on the first entry being the top of the
// subtree.
void Scene::CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (Transform* c : o->transform_->children())
        CollectSubtree(&c->gameObject(), out);
}

void Scene::DestroyNow(std::vector<GameObject*>& subtree) {
    if (subtree.empty()) return;
    GameObject* top = subtree.front();
    if (Transform* p = top->transform_->parent_) {
        std::erase(p->children_, top->transform_.get());
        top->transform_->parent_ = nullptr;
    } else {
        std::erase(roots_, top);
    }
    std::erase(persistent_, top);
    for (GameObject* o : subtree) {
        // Walks by index and reads the size anew, since a callback may add components to the
        // object and so move the array.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroyed_) Retire(c);
        }
        o->activeInHierarchy_ = false;
    }
    // Lifetimes are cleared only after the callbacks, so an OnDestroy can still reach the rest of
    // the subtree through its handles.
    for (GameObject* o : subtree) {
        o->life_->alive = false;
        for (auto& c : o->components_)
            c->life_->alive = false;
    }
    // Has to come before the objects are freed, because the test reads destroyed_ from the
    // components themselves.
    ForgetComponents([](Component* c) { return c && c->destroyed_; });
    for (GameObject* o : subtree) {
        size_t idx = o->sceneIndex_;
        std::unique_ptr<GameObject> dying = std::move(objects_[idx]);
        // Fills the gap with the last object: removing slot 1 of 4 moves slot 3 into it and sets
        // its sceneIndex_ to 1. When the dying object is itself the last, its slot is already
        // empty and is just popped.
        if (idx + 1 != objects_.size()) {
            objects_[idx] = std::move(objects_.back());
            objects_[idx]->sceneIndex_ = idx;
        }
        objects_.pop_back();
        dying->transform_->children_.clear();
    }
}

void Scene::Retire(Component* c) {
    if (c->enableCalled_) {
        // Cleared, and the component taken off live_, before OnDisable runs, so code called from
        // there already sees it as disabled.
        c->enableCalled_ = false;
        SetLive(c, false);
        c->OnDisable();
    }
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name != head) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name: if the rest of the path is not found under this one, the search
        // goes on with the next.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
GameObject* SearchByName(GameObject* o, std::string_view name, bool includeInactive) {
    // Cuts off the whole subtree, as nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !o->activeInHierarchy()) return nullptr;
    if (o->name == name) return o;
    for (Transform* c : o->transform().children())
        if (GameObject* f = SearchByName(&c->gameObject(), name, includeInactive)) return f;
    return nullptr;
}
}  // namespace

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    for (GameObject* r : roots_)
        if (GameObject* f = SearchByName(r, name, includeInactive)) return f;
    return nullptr;
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    // UnloadAll decides by root, so marking a child keeps the whole tree it belongs to.
    Transform* t = &object->transform();
    while (t->parent())
        t = t->parent();
    GameObject* root = &t->gameObject();
    if (std::find(persistent_.begin(), persistent_.end(), root) == persistent_.end())
        persistent_.push_back(root);
}

void Scene::UnloadAll() {
    // Collected first, because DestroyImmediate removes entries from roots_.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (std::find(persistent_.begin(), persistent_.end(), r) == persistent_.end())
            doomed.push_back(r);
    for (GameObject* r : doomed)
        DestroyImmediate(r);
}

void Scene::OnRootChanged(GameObject* o, bool isRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), o);
    if (isRoot && it == roots_.end()) roots_.push_back(o);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

// Components that go live behind the pass start in the next frame's, as components made during
// the pass start in it.
void Scene::RunStarts() {
    if (!startsPending_) return;
    // Cleared before the loop, so that a component going live inside a Start can raise it again.
    startsPending_ = false;
    for (size_t i = 0; i < live_.size();) {
        Component* c = live_[i];
        if (c->started_ || !c->isActiveAndEnabled()) {
            // Still waiting while inactive or disabled, so the next frame has to look again.
            if (!c->started_) startsPending_ = true;
            ++i;
            continue;
        }
        c->started_ = true;
        // Saved before the call, since Start may destroy the component; c is not read afterwards.
        uint64_t serial = c->serial_;
        liveChanged_ = false;
        c->Start();
        i = liveChanged_ ? LiveAfter(serial) : i + 1;
    }
}

template <class Call>
void Scene::ForEachLive(uint64_t limit, Call call) {
    for (size_t i = 0; i < live_.size();) {
        Component* c = live_[i];
        // New components have the highest serials and sit at the end, so the first one at the
        // limit ends the pass. With limit 7, a component made during the pass gets serial 7 or
        // more and is not called.
        if (c->serial_ >= limit) break;
        if (!c->started_ || !c->isActiveAndEnabled()) {
            ++i;
            continue;
        }
        uint64_t serial = c->serial_;
        liveChanged_ = false;
        call(c);
        i = liveChanged_ ? LiveAfter(serial) : i + 1;
    }
}

// Components made during a pass wait for the next frame.
void Scene::Update(float dt) {
    RunStarts();
    // nextSerial_ is read after RunStarts, so components made in a Start can still get their first
    // Update in this frame.
    ForEachLive(nextSerial_, [dt](Component* c) {
        if (!c->noUpdate_) c->Update(dt);
    });
}

void Scene::LateUpdate(float dt) {
    // Starts nothing itself: a component enabled during Update is passed over here until it has
    // started.
    ForEachLive(nextSerial_, [dt](Component* c) {
        if (!c->noLateUpdate_) c->LateUpdate(dt);
    });
}

void Scene::FlushDestroyed() {
    // Repeats because OnDisable and OnDestroy may queue more. Each round swaps the queue out
    // first, so those additions don't disturb the list being walked.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(pendingComponents_);
        for (const Ref<Component>& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            Retire(c);
            c->life_->alive = false;
            ForgetComponents([c](Component* other) { return other == c; });
            // Frees the component, so it comes last, after its handles read null and the lists
            // have dropped it.
            std::erase_if(c->owner_->components_, [c](auto& p) { return p.get() == c; });
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(pendingObjects_);
        for (const Ref<GameObject>& ref : objs) {
            GameObject* o = ref.get();
            // Null when the object went down with a parent queued before it, or was queued twice.
            if (!o) continue;
            scratch_.clear();
            CollectSubtree(o, scratch_);
            DestroyNow(scratch_);
        }
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Walks every component and not live_, so enabled ones that have not started yet are told too.
    // The index keeps working when a callback adds components.
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled())
            c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

}  // namespace eng
