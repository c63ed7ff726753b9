#pragma once
// A fight reduced to what grounds and enemies meet: the conductor (awake, running), a pool, the
// ground spawner with its three scene points, and ground templates from the game's own assets.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/GameSetup.h"
#include "game/core/EnemyController.h"
#include "game/core/Ground.h"
#include "game/world/SmartPool.h"
#include "tests/game/FightFixture.h"

namespace groundtest {

inline eng::GameObject* MapTemplate(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Map/Map%02d", number);
    return eng::Resources::Load(name);
}

class World : public fighttest::Conductor {
  public:
    explicit World(int width = 1080, int height = 1920) : Conductor(width, height) {
        game::RegisterGroundComponents();
        eng::Resources::SetScene(&app.scene());
        Object("SmartPool")->AddComponent<game::SmartPool>();
        eng::GameObject* spawner = Object("GroundController");
        controller = spawner->AddComponent<game::GroundController>();
        controller->Posbegin = Point(spawner, "Posbegin", {-2, -2, 0});
        controller->PosLeft = Point(spawner, "PosLeft", {-2, 0, 0});
        controller->PosRight = Point(spawner, "PosRight", {2, 0, 0});
        play->GroundController = controller;
        Wake();
        play->GameState = game::GameState::Running;
        play->Screen169 = true;
        for (int i = 1; i <= 64; ++i)
            play->ListMap.push_back(MapTemplate(i));
        play->Map = MapTemplate(1);
    }
    ~World() {
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    // An enemy standing on a fresh enemy ground of map `number`, as the conductor makes one.
    game::Enemy* EnemyOn(int number) {
        play->Map = MapTemplate(number);
        controller->SpawGround();
        eng::GameObject* body = Object("Enemy");
        game::Enemy* enemy = body->AddComponent<game::Enemy>();
        enemy->Type = game::EnemyType::Normal;
        enemy->FaceDirection = game::FaceDirection::Left;
        enemy->transform().SetPosition(play->GroundEnemy->JumpCenter->position());
        enemy->transform().SetParent(&play->GroundEnemy->transform(), true);
        return enemy;
    }

    game::GroundController* controller = nullptr;

  private:
    eng::Ref<eng::Transform> Point(eng::GameObject* parent, const std::string& name, eng::Vec3 at) {
        eng::GameObject* o = app.scene().CreateObject(name);
        o->transform().SetParent(&parent->transform(), false);
        o->transform().SetPosition(at);
        return &o->transform();
    }
};

}  // namespace groundtest
