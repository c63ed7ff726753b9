#pragma once
// The HUD template in a headless scene: tweens, the pool, and the conductor, the hero, the data
// keeper and the navigation controller asleep, their fields set by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkLogCapture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/GameSetup.h"
#include "game/core/GamePlayController.h"
#include "game/core/PlayerController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace hudtest {

inline eng::GameObject* Asleep(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.CreateObject(name);
    o->SetActive(false);
    return o;
}

class HudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::Random::Seed(3);
        eng::SpriteLibrary::SetRoot(std::string(SKYSHOT_ASSETS_DIR) + "/sprites");
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        game::RegisterEnumNames();
        game::RegisterPoolComponents();
        game::RegisterDamageText();
        game::RegisterFlash();
        game::RegisterFightComponents();
        game::RegisterHudComponents();
        eng::Resources::SetRoot({});
        eng::Resources::SetScene(&scene);
        pool = scene.CreateObject("SmartPool")->AddComponent<game::SmartPool>();

        gp = Asleep(scene, "GamePlay")->AddComponent<game::GamePlayController>();
        game::GamePlayController::Instance = gp;
        data = Asleep(scene, "Data")->AddComponent<game::DataManager>();
        data->PlayerData = game::PlayerData::Load(game::PlayerData::DefaultPath());
        data->Data() = data->PlayerData->PlayerDataDefault;
        data->Data().Level = 1;
        data->Data().GameSetting.TutorialCOmplete = true;
        gp->DataManager = data;
        for (int i = 0; i < 32; ++i)
            gp->NameSpriteHero.push_back(game::EnumName(game::PlayerType(i)));
        hero = Asleep(scene, "Hero")->AddComponent<game::PlayerController>();
        gp->PlayerController = hero;

        ui = Asleep(scene, "Ui")->AddComponent<game::UiController>();
        game::UiController::Instance = ui;
        gp->UiController = ui;
        endGame = Asleep(scene, "EndGame")->AddComponent<game::UiBase>();
        ui->UiEndGame = endGame;

        eng::GameObject* root = eng::Resources::Instantiate("Ui/HUD");
        root->SetActive(true);
        hud = root->GetComponent<game::UiHeartBar>();
        ui->UiHeartBar = hud;
    }
    void TearDown() override {
        game::GamePlayController::Instance = nullptr;
        game::UiController::Instance = nullptr;
        for (eng::GameObject* r : std::vector<eng::GameObject*>(scene.roots()))
            scene.DestroyImmediate(r);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }

    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            eng::Time::Advance(dt);
            scene.Update(eng::Time::deltaTime);
            tweens.Update(eng::Time::deltaTime, dt);
            scene.LateUpdate(eng::Time::deltaTime);
            scene.FlushDestroyed();
        }
    }
    void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

    // The level title, counter or timer as shown; the shadow must say the same.
    static std::string Pair(const eng::Text* text, const eng::Text* shadow) {
        EXPECT_EQ(text->text, shadow->text);
        return text->text;
    }
    bool CanvasOn() const { return hud->UiCanvans->enabled(); }

    eng::TweenSystem tweens;
    eng::Scene scene;
    sdktest::LogCapture logs;
    game::SmartPool* pool = nullptr;
    game::GamePlayController* gp = nullptr;
    game::DataManager* data = nullptr;
    game::PlayerController* hero = nullptr;
    game::UiController* ui = nullptr;
    game::UiBase* endGame = nullptr;
    game::UiHeartBar* hud = nullptr;
};

}  // namespace hudtest
