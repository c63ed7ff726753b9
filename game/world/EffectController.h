#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

// Spawns the game's particle and ring effects through the pool.
class EffectController : public eng::Component {
  public:
    eng::Ref<eng::GameObject> ParticalJumpEffect;
    eng::Ref<eng::GameObject> ParticalBloodEffect;
    eng::Ref<eng::GameObject> JumpEffect;
    eng::Ref<eng::GameObject> ShootEffect;
    eng::Ref<eng::GameObject> EffectVictoryPrefab;
    eng::Ref<eng::GameObject> EffectVictory;
    eng::Ref<eng::GameObject> JumpEffectSpaw;
    eng::Ref<eng::GameObject> BloodEffectSpaw;
    eng::Ref<eng::GameObject> ShotEffectSpaw;
    eng::Ref<eng::GameObject> JumpEffectSpawPatical;

    void EventJumpEffect(eng::Vec3 pos, eng::Transform* tf);
    void EventBloodEffect(eng::Transform* tf);
    void EventShootEffect(eng::Vec3 pos, eng::Transform* tf);
    void EventEffectVictory(eng::Transform* tf);
    void DespawVictoryEffect();
    void OnPolling();
};

// Returns a finished particle effect to the pool.
class AutoDespawnParticle : public eng::Component {
  public:
    eng::Ref<eng::ParticleSystem> ps;

    void Start() override;
    void Update(float dt) override;

  private:
    void OnEnable() override;
    void OnDisable() override;

    // Every system of the effect, its own and its children's: they play, stop and finish
    // together.
    std::vector<eng::Ref<eng::ParticleSystem>> systems_;
    std::vector<eng::ParticleSystem*> found_;
};

// Preloads a few resource folders into the pool when the scene starts.
class InstantiteSpawPrefabs : public eng::Component {
  public:
    void Start() override;
    void PreloadResource(const std::string& pathFolder, int numberPreload);
};

}  // namespace game
