#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkLogCapture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiComponents.h"
#include "game/core/GamePlayController.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace pooltest {

inline std::string PoolFixtures() {
    return std::string(SKYSHOT_FIXTURES_DIR) + "/pool";
}

// A scene with its pool, templates from `root` (the game's assets unless a test says otherwise).
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::Random::Seed(11);
        eng::SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        game::RegisterPoolComponents();
        game::RegisterEffectComponents();
        game::RegisterDamageText();
        game::RegisterFlash();
        eng::Resources::SetRoot(Root());
        eng::Resources::SetScene(&scene);
        poolObject = scene.CreateObject("SmartPool");
        pool = poolObject->AddComponent<game::SmartPool>();
    }
    void TearDown() override {
        game::GamePlayController::Instance = nullptr;  // a test may have set one up
        for (eng::GameObject* r : std::vector<eng::GameObject*>(scene.roots()))
            scene.DestroyImmediate(r);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
        eng::Resources::SetRoot({});
    }
    virtual std::string Root() const { return {}; }

    // Whole frames of the game's order: update, tweens, physics (when a test made a world), late
    // update, destroys.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            eng::Time::Advance(dt);
            scene.Update(eng::Time::deltaTime);
            tweens.Update(eng::Time::deltaTime, dt);
            if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current())
                world->Step(eng::Time::deltaTime);
            scene.LateUpdate(eng::Time::deltaTime);
            scene.FlushDestroyed();
        }
    }
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    bool Pooled(const eng::GameObject* o) const {
        return !o->activeSelf() && o->transform().parent() == &poolObject->transform();
    }

    eng::TweenSystem tweens;
    eng::Scene scene;
    sdktest::LogCapture logs;
    eng::GameObject* poolObject = nullptr;
    game::SmartPool* pool = nullptr;
};

}  // namespace pooltest
