#include "engine/object/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() {
    tearingDown_ = true;
    std::vector<GameObject*> all;
    for (GameObject* r : std::vector<GameObject*>(roots_))
        CollectSubtree(r, all);
    DestroyNow(all);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent, bool rectTransform) {
    auto owned = std::make_unique<GameObject>(this, std::move(name), rectTransform);
    GameObject* o = owned.get();
    o->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_.get());
    } else {
        roots_.push_back(o);
    }
    return o;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed()) return;
    object->pendingDestroy_ = true;
    pendingObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object || !object->life_->alive) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    DestroyNow(subtree);
    std::erase_if(components_, [](Component* c) { return c == nullptr; });
}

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
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroyed_) Retire(c);
        }
        o->activeInHierarchy_ = false;
    }
    for (GameObject* o : subtree) {
        o->life_->alive = false;
        for (auto& c : o->components_)
            c->life_->alive = false;
    }
    std::erase_if(components_, [](Component* c) { return c && c->destroyed_; });
    for (GameObject* o : subtree) {
        size_t idx = o->sceneIndex_;
        std::unique_ptr<GameObject> dying = std::move(objects_[idx]);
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
        c->enableCalled_ = false;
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
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace {
GameObject* SearchByName(GameObject* o, std::string_view name, bool includeInactive) {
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
    Transform* t = &object->transform();
    while (t->parent())
        t = t->parent();
    GameObject* root = &t->gameObject();
    if (std::find(persistent_.begin(), persistent_.end(), root) == persistent_.end())
        persistent_.push_back(root);
}

void Scene::UnloadAll() {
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

void Scene::RunStarts() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::Update(float dt) {
    RunStarts();
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update(dt);
    }
}

void Scene::LateUpdate(float dt) {
    size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate(dt);
    }
}

void Scene::FlushDestroyed() {
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(pendingComponents_);
        for (const Ref<Component>& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            Retire(c);
            c->life_->alive = false;
            std::erase(components_, c);
            std::erase_if(c->owner_->components_, [c](auto& p) { return p.get() == c; });
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(pendingObjects_);
        for (const Ref<GameObject>& ref : objs) {
            GameObject* o = ref.get();
            if (!o) continue;
            scratch_.clear();
            CollectSubtree(o, scratch_);
            DestroyNow(scratch_);
        }
    }
}

void Scene::BroadcastApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled())
            c->OnApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

}  // namespace eng
