#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace game {

class Pool;

// Ties a pooled copy to the pool that made it.
class PoolIdentify : public eng::Component {
  public:
    Pool* pool = nullptr;
};

// One template's stack of inactive copies.
class Pool {
  public:
    Pool(eng::GameObject* prefab, int initialQuantity);

    eng::GameObject* Spawn(eng::Vec3 position, float rotation);
    void Despawn(eng::GameObject* obj);
    // The template it copies; null once that template is gone.
    eng::GameObject* prefab() const { return prefab_.get(); }

    int nextId = 0;
    std::vector<eng::Ref<eng::GameObject>> inactive;

  private:
    eng::Ref<eng::GameObject> prefab_;
    eng::Ref<eng::GameObject> obj;
};

// The one object pool of the scene: spawning re-uses an inactive copy of a template or builds a
// new one from the template's JSON; despawning deactivates the copy and keeps it for re-use.
class SmartPool : public eng::Component {
  public:
    static constexpr int DEFAULT_POOL_SIZE = 5;
    static SmartPool* Instance();

    void Awake() override;
    void OnDestroy() override;

    void Init(eng::GameObject* prefab, int quantity);
    void Preload(eng::GameObject* prefab, int quantity);
    eng::GameObject* Spawn(eng::GameObject* prefab, eng::Vec3 position, float rotation);
    void Despawn(eng::GameObject* obj);
    void PreloadResource(const std::string& pathFolder, int numberPreload);
    eng::GameObject& container() const { return gameObject(); }

  private:
    bool Owns(const Pool* pool) const;

    static inline SmartPool* _instance = nullptr;
    std::map<eng::GameObject*, std::unique_ptr<Pool>> pools;
};

// Gives a copy back to the scene's pool; without a pool it is only deactivated.
void ReturnToPool(eng::GameObject& obj);

}  // namespace game
