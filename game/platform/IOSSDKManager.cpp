/*
 * Creates the component on first use, on an object of its own that survives scene loads, and
 * reuses it until it is destroyed.
 */
#include "game/platform/IOSSDKManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "game/platform/PlatformScene.h"

namespace game {

IOSSDKManager& IOSSDKManager::Instance() {
    if (instance_) return *instance_;
    eng::Scene& scene = PlatformScene();
    eng::GameObject* object = scene.CreateObject(kObjectName);
    scene.DontDestroyOnLoad(object);
    instance_ = object->AddComponent<IOSSDKManager>();
    return *instance_;
}

void IOSSDKManager::OnDestroy() {
    // Only the registered component clears the pointer; the next Instance() call then builds a new
    // one.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
