// The HUD drawn over a plain sky at 1080 x 1920, saved for a look: at the start of a round, with
// the boss next, and halfway through the boss entrance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "HudFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"

namespace hudtest {
namespace {

class HudLook : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        eng::GameObject* camera = scene.CreateObject("Camera");
        camera->transform().SetLocalPosition({0, 0, -10});
        camera->AddComponent<eng::Camera>();
        renderer = eng::CreateHeadlessRenderer(1080, 1920);
        ASSERT_TRUE(renderer);
    }
    void Save(const std::string& name) {
        renderer->Render(scene);
        std::string error;
        EXPECT_TRUE(renderer->SavePng("/tmp/hud_" + name + ".png", error)) << error;
    }
    // The screen pixel at a canvas point (origin at the centre, y up).
    eng::Pixel At(float x, float y) { return renderer->ReadPixel(int(540 + x), int(960 - y)); }
    std::unique_ptr<eng::Renderer> renderer;
};

TEST_F(HudLook, RoundStartAndBossNext) {
    gp->IndexMap = 3;
    data->Data().BestSore = 2480;
    hud->Onshow();
    hud->TotalHpPlayer = 100;
    hud->TotalHpEnemy = 100;
    hero->Hp = 100;
    gp->CurrentCoin = 36;
    hud->EffectTextCoin();
    hud->EffectTextEnemy(false);
    hud->FillHpEnemy(25);
    hud->ImageHeartPlayerFill->SetFillAmount(2 / 3.0f);
    gp->CountEnemy = 1;
    hud->EffectTextCreep();
    hud->EffectTextScore(120);
    gp->MaxBullet = 7;
    hud->EventUiShoot();
    hud->EventUiShoot();
    Run(0.6f);
    Save("round");
    // The enemy's bar, a quarter full from the right, is in the low colour.
    eng::Pixel low = At(230 + 160, 960 - 330);
    EXPECT_GT(low.r, 200);
    EXPECT_LT(low.g, 128);

    gp->CountEnemy = 3;
    hud->EffectTextCreep();
    hud->EffectTextEnemy(true);
    Run(0.6f);
    Save("boss_next");
}

TEST_F(HudLook, BossEntranceHalfway) {
    hud->Onshow();
    hud->TextTabToStart->gameObject().SetActive(false);
    gp->CountEnemy = 3;
    hud->EffectTextCreep();
    hud->BossEffect();
    Run(0.8f);
    Save("boss_entrance");
    // The dimmer darkens the sky.
    eng::Pixel sky = At(-500, -900);
    EXPECT_LT(sky.b, 150);
}

TEST_F(HudLook, GunSuggestionAndEndlessNotice) {
    hud->Onshow();
    eng::GameObject* gunObject = eng::Resources::Instantiate("Ui/NotEnoughtBullet");
    gunObject->SetActive(true);
    auto* gun = gunObject->GetComponent<game::UiNotEnoughtBullet>();
    gun->Onshow();
    Run(0.5f);
    Save("gun_suggestion");
    EXPECT_TRUE(gun->shown());
    gun->UiCanvans->SetEnabled(false);

    eng::GameObject* noticeObject = eng::Resources::Instantiate("Ui/Notification");
    noticeObject->SetActive(true);
    auto* notice = noticeObject->GetComponent<game::UiNotification>();
    notice->Onshow();
    Run(0.5f);
    Save("notification");
    EXPECT_TRUE(notice->shown());
}

}  // namespace
}  // namespace hudtest
