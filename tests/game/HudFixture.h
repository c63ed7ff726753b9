#pragma once
// The HUD template in a headless scene: tweens, the pool, and the conductor, the hero, the data
// keeper and the navigation controller asleep, their fields set by hand.
#include <string>

#include "SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/GameSetup.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/TextTabToStart.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace hudtest {

using scenetest::Asleep;

class HudTest : public scenetest::PlayTest {
  protected:
    HudTest() : PlayTest(3) {}

    void SetUp() override {
        PlayTest::SetUp();
        eng::RegisterUiComponents();
        game::RegisterDamageText();
        game::RegisterFlash();
        game::RegisterFightComponents();
        game::RegisterHudComponents();
        data->Data().GameSetting.TutorialCOmplete = true;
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
        game::UiController::Instance = nullptr;
        PlayTest::TearDown();
    }

    // The level title, counter or timer as shown; the shadow must say the same.
    static std::string Pair(const eng::Text* text, const eng::Text* shadow) {
        EXPECT_EQ(text->text, shadow->text);
        return text->text;
    }
    bool CanvasOn() const { return hud->UiCanvans->enabled(); }

    game::UiController* ui = nullptr;
    game::UiBase* endGame = nullptr;
    game::UiHeartBar* hud = nullptr;
};

}  // namespace hudtest
