#pragma once
// What the headless scene tests set up alike: the clock reset and the random numbers seeded, the
// game's sprites, tweens, the pool, the log captured, and frames run in the game's order.
#include <cstdint>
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
#include "game/core/GamePlayController.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/Enums.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace scenetest {

// An object whose components never wake: the fixture plays the parts of their Awake itself.
inline eng::GameObject* Asleep(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.CreateObject(name);
    o->SetActive(false);
    return o;
}

// A scene with its pool; templates come from Root() (the game's assets unless a test says
// otherwise). Each fixture seeds the random numbers its own way, so its expected values stay put,
// and registers the component kinds its templates hold beyond render and pool.
class SceneTest : public ::testing::Test {
  protected:
    explicit SceneTest(uint64_t seed) : seed_(seed) {}

    void SetUp() override {
        eng::Time::Reset();
        eng::Random::Seed(seed_);
        eng::SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
        eng::RegisterRenderComponents();
        game::RegisterPoolComponents();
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

    // Whole frames in the game's order: update, tweens, physics and its contacts (when a test
    // made a world), late update, destroys.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            eng::Time::Advance(dt);
            scene.Update(eng::Time::deltaTime);
            tweens.Update(eng::Time::deltaTime, dt);
            if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current()) {
                world->Step(eng::Time::deltaTime);
                world->DispatchContacts();
            }
            scene.LateUpdate(eng::Time::deltaTime);
            scene.FlushDestroyed();
        }
    }
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    eng::TweenSystem tweens;
    eng::Scene scene;
    sdktest::LogCapture logs;
    eng::GameObject* poolObject = nullptr;
    game::SmartPool* pool = nullptr;

  private:
    uint64_t seed_;
};

// The scene with the conductor and the data keeper asleep, their fields set by hand: the default
// record at level 1 and the hero costume names. Each fixture brings its own hero.
class PlayTest : public SceneTest {
  protected:
    using SceneTest::SceneTest;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterEnumNames();
        gp = Asleep(scene, "GamePlay")->AddComponent<game::GamePlayController>();
        game::GamePlayController::Instance = gp;
        data = Asleep(scene, "Data")->AddComponent<game::DataManager>();
        data->PlayerData = game::PlayerData::Load(game::PlayerData::DefaultPath());
        data->Data() = data->PlayerData->PlayerDataDefault;
        data->Data().Level = 1;
        gp->DataManager = data;
        for (int i = 0; i < 32; ++i)
            gp->NameSpriteHero.push_back(game::EnumName(game::PlayerType(i)));
    }

    game::GamePlayController* gp = nullptr;
    game::DataManager* data = nullptr;
    game::PlayerController* hero = nullptr;
};

}  // namespace scenetest
