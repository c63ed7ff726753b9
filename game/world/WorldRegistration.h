#pragma once

namespace game {

// Puts the pool, the effects, the flash and the clouds into the component
// registry with their scene fields. Safe to call more than once.
void RegisterWorldEffects();

// The same in parts, each next to its classes, so that a program using only some of them links
// only those.
void RegisterPoolComponents();     // SmartPool, PoolIdentify
void RegisterEffectComponents();   // EffectController, AutoDespawnParticle, InstantiteSpawPrefabs
void RegisterFlash();              // UiBulletEffect
void RegisterSceneryComponents();  // the HUD's cloud bands, the sky, balloon, fan (Scenery.cpp)

}  // namespace game
