/*
 * Spawns effects as pool copies, gives them back and fills the pool beforehand. EffectController
 * places a copy and keeps a reference to the latest one of its kind, which OnPolling or
 * DespawVictoryEffect later returns. AutoDespawnParticle works on the copy itself: it restarts the
 * particle systems on enable and returns the object once none is alive. InstantiteSpawPrefabs
 * preloads templates at scene start, and RegisterEffectComponents binds the three classes by name.
 */
#include "game/world/EffectController.h"

#include <string>
#include "engine/assets/FieldBinding.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/object/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"
#include "game/world/WorldRegistration.h"

namespace game {

namespace {

// A copy of the template at pos, or null (with a warning) when the scene left the template
// unset or there is no pool: a missing effect must not stop the fight.
eng::GameObject* SpawnEffect(const eng::Ref<eng::GameObject>& prefab, eng::Vec3 pos,
                             const char* field) {
    SmartPool* pool = SmartPool::Instance();
    if (!prefab || !pool) {
        // The warning names the unset field, or "pool" when the template is there but the pool is
        // not; with both missing, the field is named.
        eng::Log::Warn(std::string("EffectController: no ") + (prefab ? "pool" : field) +
                       ", effect skipped");
        return nullptr;
    }
    return pool->Spawn(prefab.get(), pos, 0);
}

void StartRing(eng::GameObject& copy, eng::Vec3 pos) {
    // A copy without a UiBulletEffect is left as spawned, so plain particle templates work in the
    // same slots.
    if (auto* ring = copy.GetComponent<UiBulletEffect>()) ring->OnStart(pos);
}

void Return(const eng::Ref<eng::GameObject>& copy) {
    if (copy) ReturnToPool(*copy);
}

}  // namespace

void EffectController::EventJumpEffect(eng::Vec3 pos, eng::Transform* tf) {
    eng::GameObject* copy = SpawnEffect(JumpEffect, pos, "JumpEffect");
    if (!copy) return;
    // The jump effect hangs under the transform it is given, while blood and shoot effects go
    // under the controller.
    copy->transform().SetParent(tf, true);
    // The slot holds one reference, so a new jump replaces the last one and OnPolling reaches only
    // the latest copy.
    JumpEffectSpaw = copy;
    StartRing(*copy, pos);
}

void EffectController::EventBloodEffect(eng::Transform* tf) {
    // The spawn position is read from tf, so without it there is nowhere to put the effect.
    if (!tf) return;
    eng::GameObject* copy = SpawnEffect(ParticalBloodEffect, tf->position(), "ParticalBloodEffect");
    if (!copy) return;
    copy->transform().SetParent(&transform(), true);
    BloodEffectSpaw = copy;
}

void EffectController::EventShootEffect(eng::Vec3 pos, eng::Transform* /*tf*/) {
    eng::GameObject* copy = SpawnEffect(ShootEffect, pos, "ShootEffect");
    if (!copy) return;
    copy->transform().SetParent(&transform(), true);
    ShotEffectSpaw = copy;
    StartRing(*copy, pos);
}

void EffectController::EventEffectVictory(eng::Transform* tf) {
    eng::GameObject* copy = SpawnEffect(EffectVictoryPrefab, {}, "EffectVictoryPrefab");
    if (!copy) return;
    EffectVictory = copy;
    // Without a transform the copy stays where it was spawned, but it is already remembered and
    // can still be returned.
    if (!tf) return;
    eng::Vec3 at = tf->position();
    // Placed 9.6 above the transform with z forced to 0: a transform at (2, 1, 5) puts it at (2,
    // 10.6, 0).
    copy->transform().SetPosition({at.x, at.y + 9.6f, 0});
}

void EffectController::DespawVictoryEffect() {
    Return(EffectVictory);
}

// Takes back the remembered copies of the fight effects. The victory effect is not among them and
// has its own DespawVictoryEffect.
void EffectController::OnPolling() {
    Return(JumpEffectSpaw);
    Return(BloodEffectSpaw);
    Return(ShotEffectSpaw);
    Return(JumpEffectSpawPatical);
}

void AutoDespawnParticle::Start() {
    ps = gameObject().GetComponent<eng::ParticleSystem>();
}

void AutoDespawnParticle::OnEnable() {
    // A system plays by itself only when it first wakes; a copy that comes back from the pool
    // plays again here.
    ps = gameObject().GetComponent<eng::ParticleSystem>();
    // The list is gathered again on each enable. found_ is the raw buffer the search fills, and
    // systems_ keeps the same systems as Refs, which the later callbacks test before use.
    found_.clear();
    gameObject().GetComponentsInChildren(found_, true);
    systems_.assign(found_.begin(), found_.end());
    for (eng::ParticleSystem* system : found_)
        if (!system->isPlaying()) system->Play();
}

void AutoDespawnParticle::OnDisable() {
    // Particles live in world space: a copy taken back early must not bring them along.
    for (const auto& system : systems_)
        if (system) system->Stop(true);
}

void AutoDespawnParticle::Update(float /*dt*/) {
    // The object's own system acts as a switch: without one the object never returns itself, even
    // if its children have systems. With one, a single living system anywhere in the effect keeps
    // the whole copy out of the pool.
    if (!ps) return;
    for (const auto& system : systems_)
        if (system && system->IsAlive()) return;
    ReturnToPool(gameObject());
}

void InstantiteSpawPrefabs::Start() {
    PreloadResource("Bullets/Player/Bullet_Ashe", 5);
    PreloadResource("Effect/DashEnd", 1);
    PreloadResource("Effect/DashStart", 1);
    PreloadResource("Effect/DropInWater", 1);
    PreloadResource("Effect/IngameItem", 1);
}

// The count applies to each template found, so three templates with a count of 5 make three
// Preload calls of 5. An AssetError is logged and ends this folder only; the calls after it in
// Start still run.
void InstantiteSpawPrefabs::PreloadResource(const std::string& pathFolder, int numberPreload) {
    SmartPool* pool = SmartPool::Instance();
    if (!pool) {
        eng::Log::Warn("InstantiteSpawPrefabs: no pool to preload \"" + pathFolder + "\" into");
        return;
    }
    try {
        std::vector<eng::GameObject*> prefabs = eng::Resources::LoadAll(pathFolder);
        if (prefabs.empty()) eng::Log::Info("preload: no templates in \"" + pathFolder + "\"");
        for (eng::GameObject* prefab : prefabs)
            pool->Preload(prefab, numberPreload);
    } catch (const eng::AssetError& e) {
        eng::Log::Error(std::string("preload of \"") + pathFolder + "\" skipped: " + e.what());
    }
}

}  // namespace game

void game::RegisterEffectComponents() {
    // The static's initializer runs once however often this function is called, so no component is
    // registered twice from here.
    static const bool once = [] {
        eng::RegisterComponent<EffectController>("EffectController")
            .Field("ParticalJumpEffect", &EffectController::ParticalJumpEffect)
            .Field("ParticalBloodEffect", &EffectController::ParticalBloodEffect)
            .Field("JumpEffect", &EffectController::JumpEffect)
            .Field("ShootEffect", &EffectController::ShootEffect)
            .Field("EffectVictoryPrefab", &EffectController::EffectVictoryPrefab)
            .Field("EffectVictory", &EffectController::EffectVictory)
            .Field("JumpEffectSpaw", &EffectController::JumpEffectSpaw)
            .Field("BloodEffectSpaw", &EffectController::BloodEffectSpaw)
            .Field("ShotEffectSpaw", &EffectController::ShotEffectSpaw)
            .Field("JumpEffectSpawPatical", &EffectController::JumpEffectSpawPatical);
        eng::RegisterComponent<AutoDespawnParticle>("AutoDespawnParticle")
            .Field("ps", &AutoDespawnParticle::ps);
        eng::RegisterComponent<InstantiteSpawPrefabs>("InstantiteSpawPrefabs");
        return true;
    }();
    (void)once;
}
