#include "game/world/SmartPool.h"

#include <stdexcept>
#include <string>

#include "engine/assets/FieldBinding.h"

#include "engine/assets/Resources.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "game/world/WorldRegistration.h"

namespace game {

Pool::Pool(eng::GameObject* prefab, int initialQuantity) : prefab_(prefab) {
    inactive.reserve(size_t(initialQuantity > 0 ? initialQuantity : 0));
}

eng::GameObject* Pool::Spawn(eng::Vec3 position, float rotation) {
    obj.reset();
    // A copy still in use (despawned twice and handed out once already) or destroyed by its
    // user is dropped here, so nothing is handed out twice.
    while (!obj && !inactive.empty()) {
        eng::Ref<eng::GameObject> top = inactive.back();
        inactive.pop_back();
        if (top && !top->destroyed() && !top->activeSelf()) obj = top;
    }
    if (!obj) {
        if (!prefab_) throw std::logic_error("pool: its template has been destroyed");
        eng::GameObject* copy = eng::Resources::Instantiate(prefab_.get(), position, rotation);
        copy->name = prefab_->name + (nextId < 10 ? "_0" : "_") + std::to_string(nextId);
        ++nextId;
        copy->AddComponent<PoolIdentify>()->pool = this;
        obj = copy;
    }
    eng::Transform& tf = obj->transform();
    tf.SetParent(nullptr, true);
    tf.SetPosition(position);
    tf.SetRotation(rotation);
    obj->SetActive(true);
    return obj.get();
}

void Pool::Despawn(eng::GameObject* copy) {
    // A copy's animations end with its use: a late completion (a dead enemy's gun still
    // falling) must not put it back again once another holder has it.
    eng::tween::Kill(&copy->transform());
    eng::tween::Kill(copy);
    copy->SetActive(false);
    // Returned twice, it would be handed to two holders.
    for (const auto& held : inactive)
        if (held.get() == copy) return;
    inactive.emplace_back(copy);
}

SmartPool* SmartPool::Instance() {
    return _instance;
}

void SmartPool::Awake() {
    if (_instance && _instance != this) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void SmartPool::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void SmartPool::Init(eng::GameObject* prefab, int quantity) {
    if (!prefab) return;
    auto it = pools.find(prefab);
    // A template freed and another built at the same address must not inherit the old stack.
    if (it == pools.end() || !it->second->prefab())
        pools[prefab] = std::make_unique<Pool>(prefab, quantity);
}

void SmartPool::Preload(eng::GameObject* prefab, int quantity) {
    Init(prefab, quantity);
    if (!prefab) return;
    std::vector<eng::GameObject*> made;
    made.reserve(size_t(quantity > 0 ? quantity : 0));
    for (int i = 0; i < quantity; ++i)
        made.push_back(Spawn(prefab, {}, 0));
    for (eng::GameObject* copy : made)
        Despawn(copy);
}

eng::GameObject* SmartPool::Spawn(eng::GameObject* prefab, eng::Vec3 position, float rotation) {
    Init(prefab, DEFAULT_POOL_SIZE);
    auto it = pools.find(prefab);
    if (it == pools.end()) throw std::invalid_argument("SmartPool::Spawn: no template given");
    return it->second->Spawn(position, rotation);
}

void SmartPool::Despawn(eng::GameObject* obj) {
    if (!obj) return;
    PoolIdentify* id = obj->GetComponent<PoolIdentify>();
    // A copy whose pool is not one of ours (its pool went with another scene) is treated like an
    // object the pool never made.
    if (!id || !Owns(id->pool)) {
        obj->SetActive(false);
        return;
    }
    obj->transform().SetParent(&container().transform(), true);
    id->pool->Despawn(obj);
}

void SmartPool::PreloadResource(const std::string& pathFolder, int numberPreload) {
    for (eng::GameObject* prefab : eng::Resources::LoadAll(pathFolder))
        Preload(prefab, numberPreload);
}

bool SmartPool::Owns(const Pool* pool) const {
    for (const auto& [prefab, owned] : pools)
        if (owned.get() == pool) return true;
    return false;
}

void ReturnToPool(eng::GameObject& obj) {
    if (SmartPool* pool = SmartPool::Instance())
        pool->Despawn(&obj);
    else
        obj.SetActive(false);
}

}  // namespace game

void game::RegisterPoolComponents() {
    static const bool once = [] {
        eng::RegisterComponent<SmartPool>("SmartPool");
        eng::RegisterComponent<PoolIdentify>("PoolIdentify");
        return true;
    }();
    (void)once;
}
