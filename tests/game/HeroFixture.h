#pragma once
// A headless fight without its conductor's wake-up: the scene, tweens and physics, the pool, the
// conductor's fields set by hand, the hero with the game's costume and gun templates, and the
// fixed bullet lists. Tests fill in the enemy side they need.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkLogCapture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameSetup.h"
#include "game/core/BulletController.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "game/data/Enums.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace herotest {

// An object whose components never wake: the fixture plays the parts of their Awake itself.
inline eng::GameObject* Asleep(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.CreateObject(name);
    o->SetActive(false);
    return o;
}

class FightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::Random::Seed(5);
        eng::SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
        eng::RegisterRenderComponents();
        eng::RegisterPhysicsComponents();
        eng::Layers::SetProject(eng::Layers::LoadFile(SKYSHOT_ASSETS_DIR "/data/layers.json"));
        world.SetLayers(eng::Layers::Project());
        game::RegisterEnumNames();
        game::RegisterPoolComponents();
        game::RegisterCoreComponents();
        eng::Resources::SetRoot({});
        eng::Resources::SetScene(&scene);
        pool = scene.CreateObject("SmartPool")->AddComponent<game::SmartPool>();

        gp = Asleep(scene, "GamePlay")->AddComponent<game::GamePlayController>();
        game::GamePlayController::Instance = gp;
        data = Asleep(scene, "Data")->AddComponent<game::DataManager>();
        data->PlayerData = game::PlayerData::Load(game::PlayerData::DefaultPath());
        data->Data() = data->PlayerData->PlayerDataDefault;
        data->Data().Level = 1;
        gp->DataManager = data;
        gp->GameState = game::GameState::Running;
        gp->Screen169 = true;

        eng::GameObject* camera = scene.CreateObject("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        gp->Cam = camera->AddComponent<eng::Camera>();
        gp->CameraTf = &camera->transform();

        for (const char* name : {"MD34", "FN01", "M4A1", "CT02", "SN01"})
            gp->ListGun.push_back(eng::Resources::Load(std::string("Gun/") + name)
                                      ->GetComponent<game::GunController>());
        for (int i = 0; i < 9; ++i) {
            gp->ListBulletPlayer.push_back(eng::Resources::Instantiate("Bullets/Player/Bullet_Ashe")
                                               ->GetComponent<game::BulletController>());
            gp->ListBulletEnemy.push_back(eng::Resources::Instantiate("Bullets/Enemy/Bullet")
                                              ->GetComponent<game::BulletController>());
        }
        for (int i = 0; i < 32; ++i)
            gp->NameSpriteHero.push_back(game::EnumName(game::PlayerType(i)));

        eng::GameObject* heroObject = eng::Resources::Instantiate("Player/Hero");
        heroObject->SetActive(true);
        hero = heroObject->GetComponent<game::PlayerController>();
        gp->PlayerController = hero;
    }
    void TearDown() override {
        game::GamePlayController::Instance = nullptr;
        for (eng::GameObject* r : std::vector<eng::GameObject*>(scene.roots()))
            scene.DestroyImmediate(r);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }

    // Dresses the hero in the record's costume and gun, facing right (a negative x scale) or
    // left, at `at`.
    game::GunController* Arm(game::GunType gunType, bool facingRight, eng::Vec3 at = {}) {
        data->Data().CurrentGun = gunType;
        hero->transform().SetPosition(at);
        hero->transform().SetLocalScale({facingRight ? -1.0f : 1.0f, 1, 1});
        hero->LoadSkillAndGun();
        return hero->Gun.get();
    }

    // Whole frames in the game's order: update, tweens, physics and its contacts, late update,
    // destroys.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            eng::Time::Advance(dt);
            scene.Update(eng::Time::deltaTime);
            tweens.Update(eng::Time::deltaTime, dt);
            world.Step(eng::Time::deltaTime);
            world.DispatchContacts();
            scene.LateUpdate(eng::Time::deltaTime);
            scene.FlushDestroyed();
        }
    }
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    std::vector<game::BulletController*> Flying(
        const std::vector<eng::Ref<game::BulletController>>& list) {
        std::vector<game::BulletController*> out;
        for (auto& b : list)
            if (b && b->gameObject().activeSelf()) out.push_back(b.get());
        return out;
    }

    eng::PhysicsWorld world;
    eng::TweenSystem tweens;
    eng::Scene scene;
    sdktest::LogCapture logs;
    game::SmartPool* pool = nullptr;
    game::GamePlayController* gp = nullptr;
    game::DataManager* data = nullptr;
    game::PlayerController* hero = nullptr;
};

}  // namespace herotest
