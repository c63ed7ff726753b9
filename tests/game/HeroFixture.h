#pragma once
// A headless fight without its conductor's wake-up: the scene, tweens and physics, the pool, the
// conductor's fields set by hand, the hero with the game's costume and gun templates, and the
// fixed bullet lists. Tests fill in the enemy side they need.
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/GameSetup.h"
#include "game/core/BulletController.h"
#include "game/core/GunController.h"

namespace herotest {

using scenetest::Asleep;

class FightTest : public scenetest::PlayTest {
  protected:
    FightTest() : PlayTest(5) {}

    void SetUp() override {
        PlayTest::SetUp();
        eng::RegisterPhysicsComponents();
        eng::Layers::SetProject(eng::Layers::LoadFile(SKYSHOT_ASSETS_DIR "/data/layers.json"));
        world.SetLayers(eng::Layers::Project());
        game::RegisterCoreComponents();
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

        eng::GameObject* heroObject = eng::Resources::Instantiate("Player/Hero");
        heroObject->SetActive(true);
        hero = heroObject->GetComponent<game::PlayerController>();
        gp->PlayerController = hero;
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

    std::vector<game::BulletController*> Flying(
        const std::vector<eng::Ref<game::BulletController>>& list) {
        std::vector<game::BulletController*> out;
        for (auto& b : list)
            if (b && b->gameObject().activeSelf()) out.push_back(b.get());
        return out;
    }

    // The scene's physics: Frames steps it and delivers its contacts.
    eng::PhysicsWorld world;
};

}  // namespace herotest
