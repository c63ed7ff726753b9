// The effects drawn for real, mid-animation, to be looked at: /tmp/effects_look.png.
#include "PoolFixture.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Text.h"
#include "game/core/TextTakeDamgeEffect.h"
#include "game/world/EffectController.h"
#include "game/world/UiBulletEffect.h"

namespace {

using eng::GameObject;
using eng::Resources;

class EffectLook : public pooltest::WorldTest {};

TEST_F(EffectLook, EffectsMidWayOverTheSky) {
    // The same size as the renderer made further down, so that the screen the effects see and the
    // picture agree.
    eng::Screen::width = 600;
    eng::Screen::height = 600;
    auto* cam = scene.CreateObject("Camera")->AddComponent<eng::Camera>();
    cam->orthographicSize = 3;
    cam->backgroundColor = eng::Color::Hex("#8FD3F4");
    cam->transform().SetLocalPosition({0, 0, -10});

    // A ground for the dust ring to sit on.
    auto* island = scene.CreateObject("Island");
    island->transform().SetLocalPosition({-1.5f, -2.2f, 0});
    std::string error;
    ASSERT_TRUE(island->AddComponent<eng::SpriteRenderer>()->SetSprite("ground/island_m", error))
        << error;

    auto* canvas = scene.CreateObject("Hud", nullptr, true);
    canvas->AddComponent<eng::Canvas>();
    GameObject* number = pool->Spawn(Resources::Load("Effect/TextDamage"), {}, 0);
    number->transform().SetParent(&canvas->transform(), false);
    number->GetComponent<game::TextTakeDamgeEffect>()->OnStart({150, 220, 0}, 25);
    // Set once more after OnStart, so the number hangs under the canvas whatever parent OnStart
    // gave it.
    number->transform().SetParent(&canvas->transform(), true);

    Run(0.75f);  // the number fades in over a second: well on its way

    // Created only now because the ring shows last 0.3 s: started together with the number, they
    // would be over before the picture is taken.
    auto* fx = scene.CreateObject("EffectController")->AddComponent<game::EffectController>();
    fx->ParticalBloodEffect = Resources::Load("Effect/Blood");
    fx->JumpEffect = Resources::Load("Effect/JumpEffect");
    fx->ShootEffect = Resources::Load("Effect/HitRing");
    fx->EventJumpEffect({-1.5f, -1.6f, 0}, &island->transform());
    fx->EventShootEffect({1.4f, 1.2f, 0}, nullptr);
    // The blood effect takes a transform, not a point, so it needs an object standing where the
    // hit ring is.
    GameObject* target = scene.CreateObject("Target");
    target->transform().SetLocalPosition({1.4f, 1.2f, 0});
    fx->EventBloodEffect(&target->transform());
    GameObject* ground = pool->Spawn(Resources::Load("Effect/GroundHit"), {1.6f, -1.4f, 0}, 0);

    // A few coins of a burst as they fly, at the size they are thrown with.
    for (int i = 0; i < 5; ++i) {
        GameObject* coin = scene.CreateObject("Coin");
        // The x positions run from -2.2 to -0.4 in steps of 0.45, and y alternates between 1.8 and
        // 2.0, so the coins look scattered.
        coin->transform().SetLocalPosition({-2.2f + 0.45f * i, 1.8f + 0.2f * (i % 2), 0});
        ASSERT_TRUE(coin->AddComponent<eng::SpriteRenderer>()->SetSprite("item/coin", error));
    }

    // The rings peak at 0.15 s, so they are caught still growing. The number is then 0.87 s into
    // its one-second fade in.
    Run(0.12f);
    eng::InstallCanvasPass();
    auto renderer = eng::CreateHeadlessRenderer(600, 600);
    renderer->Render(scene);
    EXPECT_TRUE(renderer->SavePng("/tmp/effects_look.png", error)) << error;

    // The headshot flash over the whole view, and the victory rain, in a second picture.
    for (eng::GameObject* r : std::vector<GameObject*>(scene.roots()))
        if (r->name.starts_with("Coin")) r->SetActive(false);
    fx->EffectVictoryPrefab = Resources::Load("Effect/Victory");
    fx->EventEffectVictory(&cam->transform());
    // EventEffectVictory places the effect 9.6 units above the transform it is given, sized for
    // the tall game screen. It is brought down to suit this small square view.
    fx->EffectVictory->transform().SetPosition({0, 3.4f, 0});
    GameObject* flash = pool->Spawn(Resources::Load("Effect/Flash"), {}, 0);
    flash->GetComponent<game::UiBulletEffect>()->HeadShootEffect({0, 0, 0});
    // The victory effect loops until it is despawned, so it is still running after this wait.
    Run(1.5f);
    flash->GetComponent<game::UiBulletEffect>()->OnStart({-1, 0.5f, 0});
    Run(0.1f);
    // The same renderer draws the changed scene again, and the result goes to a second file so
    // that both pictures can be compared.
    renderer->Render(scene);
    EXPECT_TRUE(renderer->SavePng("/tmp/effects_look2.png", error)) << error;
    (void)ground;
}

}  // namespace
