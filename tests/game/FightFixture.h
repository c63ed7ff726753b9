#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlayController.h"
#include "game/core/InputFilter.h"
#include "game/data/DataComponents.h"
#include "game/data/DataManager.h"

namespace fighttest {

// A headless application at a given screen size, with an in-memory store (nothing lands on
// disk) and the clock fixed.
inline eng::Options Headless(int width = 1080, int height = 1920) {
    eng::Options o;
    o.headless = true;
    o.screenWidth = width;
    o.screenHeight = height;
    o.seed = 7;
    o.clock = eng::DateTime{2026, 12, 23, 8, 30, 0};
    return o;
}

// The conductor alone in a scene with what it reaches for: the persistent objects, a camera and
// the touch input. Fields are set before the conductor wakes (Prepare, then Wake).
class Conductor {
  public:
    explicit Conductor(int width = 1080, int height = 1920) : app(Headless(width, height)) {
        game::RegisterDataComponents();
        persistent = game::CreatePersistenceObjects(app.scene());
        eng::GameObject* camObject = app.scene().CreateObject("Main Camera");
        cam = camObject->AddComponent<eng::Camera>();
        eng::GameObject* input = app.scene().CreateObject("InputFilter");
        filter = input->AddComponent<game::InputFilter>();
        holder = app.scene().CreateObject("GamePlayController");
        holder->SetActive(false);
        play = holder->AddComponent<game::GamePlayController>();
        play->Cam = cam;
        play->CameraTf = &camObject->transform();
        play->InputFilter = filter;
    }
    // Objects under the scene root to stand in for scene references (walls, map templates).
    eng::GameObject* Object(const std::string& name) { return app.scene().CreateObject(name); }
    void Wake() { holder->SetActive(true); }
    game::PlayerDataContain& record() { return persistent.dataManager->Data(); }
    void Frames(int n) { app.RunFrames(n); }

    eng::Application app;
    game::PersistenceObjects persistent;
    eng::Camera* cam = nullptr;
    game::InputFilter* filter = nullptr;
    eng::GameObject* holder = nullptr;
    game::GamePlayController* play = nullptr;
};

}  // namespace fighttest
