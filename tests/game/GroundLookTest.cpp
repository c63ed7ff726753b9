// Grounds with their people drawn for real, to be looked at: /tmp/ground_fights.png (three
// fights: the tutorial's ground, a moving platform, a lift) and /tmp/ground_fights2.png (a hop
// ground and a boss on a late map).
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/GroundFixture.h"

namespace {

using eng::Resources;

void Person(const std::string& path, eng::Vec3 at, bool right) {
    eng::GameObject* p = Resources::Instantiate(path);
    p->transform().SetPosition(at);
    eng::Vec3 s = p->transform().localScale();
    p->transform().SetLocalScale({right ? -std::abs(s.x) : std::abs(s.x), s.y, 1});
    p->SetActive(true);
}

// One fight, its two grounds moved up by `dy`: the hero's on the left, the enemy's on the right.
void Fight(groundtest::World& w, int map, float dy, const std::string& enemy) {
    w.play->Map = groundtest::MapTemplate(map);
    w.play->GroundPlayer = nullptr;
    w.controller->Spaw(game::GroundDirection::Left, game::GroundType::Player, {0, dy - 4, 0});
    w.controller->SpawGround();
    game::Ground* hero = w.play->GroundPlayer.get();
    game::Ground* foe = w.play->GroundEnemy.get();
    foe->transform().SetPosition({0, dy, 0});
    Person("Player/STUDENT", hero->PostPlayerCenter->position(), true);
    Person(enemy, foe->JumpCenter->position(), false);
    if (enemy == "Enemy/Boss") Person("Boss/POLICE", foe->JumpCenter->position(), false);
}

void Save(groundtest::World& w, const char* path, float size) {
    w.cam->orthographicSize = size;
    w.cam->backgroundColor = eng::Color::Hex("#7FCBEF");
    w.cam->transform().SetLocalPosition({0, 0, -10});
    eng::Screen::width = 1080;
    eng::Screen::height = 1920;
    auto renderer = eng::CreateHeadlessRenderer(1080, 1920);
    ASSERT_TRUE(renderer);
    renderer->Render(w.app.scene());
    std::string error;
    EXPECT_TRUE(renderer->SavePng(path, error)) << error;
}

TEST(GroundLook, FightsOnSeveralMaps) {
    groundtest::World w;
    game::RegisterCoreComponents();
    Fight(w, 5, 8, "Enemy/Enemy1");
    Fight(w, 21, 1, "Enemy/Enemy2");
    Fight(w, 18, -6, "Enemy/Enemy3");
    Save(w, "/tmp/ground_fights.png", 15);
}

TEST(GroundLook, HopsAndABoss) {
    groundtest::World w;
    game::RegisterCoreComponents();
    Fight(w, 13, 5, "Enemy/Enemy1");
    Fight(w, 60, -3, "Enemy/Boss");
    Save(w, "/tmp/ground_fights2.png", 15);
}

}  // namespace
