// The boss entrance of the in-game HUD: the dimmer, the two banners, the portrait in its glow,
// and the way back to play through the boss burst.
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoordinates.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"

namespace game {

using namespace eng::tween;

namespace {

// How far to each side the banners wait before the entrance and go back afterwards: Boss at -1000,
// Fight at +1000.
constexpr float kBannerOut = 1000;

void SetX(eng::RectTransform* rt, float x) {
    if (rt) rt->anchoredPosition.x = x;
}

// The burst is a world flash: it goes off at the world point under a HUD element.
eng::Vec3 WorldUnder(eng::GameObject& uiObject) {
    // Without a controller or a camera the result is the zero vector, so callers still get a point
    // to work with.
    GamePlayController* play = GamePlayController::Instance;
    if (!play || !play->Cam) return {};
    return eng::UiToWorldPosition(*play->Cam, uiObject);
}

SoundController* Sound() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->SoundController.get() : nullptr;
}

}  // namespace

void UiHeartBar::ShowParts(bool on) {
    if (ImageBossMask) ImageBossMask->gameObject().SetActive(on);
    if (Boss) Boss->gameObject().SetActive(on);
    if (Fight) Fight->gameObject().SetActive(on);
    if (LightBoss) LightBoss->gameObject().SetActive(on);
}

// Sets every part to its starting state before ShowParts, so nothing flashes up in its final
// place. The steps then chain: 0.25 s of dimming, 0.15 s of banners, 0.2 s of portrait and a 1.5 s
// hold, which puts the burst about 2.1 s after the start when all parts exist.
void UiHeartBar::BossEffect() {
    SetX(Boss.get(), -kBannerOut);
    SetX(Fight.get(), kBannerOut);
    if (ImageBossMask) ImageBossMask->color = {0, 0, 0, 0};
    if (LightBoss) LightBoss->color = {0, 0, 0, 0};
    ShowParts(true);

    eng::tween::Sequence show = NewSequence(&gameObject());
    if (ImageBossMask) show.Append(ColorTo(*ImageBossMask, {0, 0, 0, 0.6f}, 0.25f));
    if (Boss) show.Append(AnchorPosX(*Boss, 36, 0.15f));
    // Join runs this slide beside Boss's, so both banners arrive together.
    if (Fight) show.Join(AnchorPosX(*Fight, -96, 0.15f));
    show.AppendCallback([this] {
        if (SoundController* sound = Sound()) sound->PlayAudioLamp();
        BossLife = true;
        if (!ImageBoss) return;
        eng::Image& portrait = *ImageBoss;
        auto* rt = dynamic_cast<eng::RectTransform*>(&portrait.transform());
        if (rt && PostBoss) rt->anchoredPosition = PostBoss->anchoredPosition;
        // Drawn over the glow and everything else of the HUD while it is announced.
        portrait.transform().SetAsLastSibling();
        portrait.color = {1, 1, 1, 0};
        // The glow was left as transparent black; starting from transparent white makes its fade a
        // change of alpha alone.
        if (LightBoss) LightBoss->color = {1, 1, 1, 0};
        portrait.gameObject().SetActive(true);
        portrait.transform().SetLocalScale({0, 0, 1});
        Scale(portrait.transform(), 1.2f, 0.2f);
        if (LightBoss) ColorTo(*LightBoss, {1, 1, 1, 1}, 0.2f);
        ColorTo(portrait, {1, 1, 1, 1}, 0.2f).OnComplete([this, &portrait] {
            if (SoundController* sound = Sound()) sound->PlayAudioBoss(sound->BossFight);
            // The hold is targeted at the HUD object, like the sequences, so it can be killed
            // along with them.
            DelayedCall(1.5f, [this, &portrait] {
                eng::Vec3 at = WorldUnder(portrait.gameObject());
                SmartPool* pool = SmartPool::Instance();
                eng::GameObject* copy =
                    pool && ShootEffect ? pool->Spawn(&ShootEffect->gameObject(), at, 0) : nullptr;
                // Kept in a member because BossEffectEnd later asks the same burst to finish. It
                // is null when the pool, the prefab or the component is absent, and the entrance
                // then ends without a burst.
                BossEffectOnUI = copy ? copy->GetComponent<UiBulletEffect>() : nullptr;
                if (BossEffectOnUI)
                    BossEffectOnUI->BossEffect(at, [hud = eng::Ref<UiHeartBar>(this)] {
                        // The burst is an object of its own, so its callback checks a Ref instead
                        // of relying on a raw this.
                        if (hud) hud->BossEffectEnd();
                    });
                else
                    BossEffectEnd();
            }).SetTarget(&gameObject());
        });
    });
}

// Plays the entrance backwards, then sends the portrait to its resting place. Both ways through
// the callback, with or without a portrait, must reach resume, since that is what leads to
// SpawGround.
void UiHeartBar::BossEffectEnd() {
    eng::tween::Sequence hide = NewSequence(&gameObject());
    if (ImageBossMask) hide.Append(Fade(*ImageBossMask, 0, 0.15f));
    if (Boss) hide.Append(AnchorPosX(*Boss, -kBannerOut, 0.15f));
    if (Fight) hide.Join(AnchorPosX(*Fight, kBannerOut, 0.15f));
    hide.AppendCallback([this] {
        ShowParts(false);
        // Reparenting comes first because localPosition is read below as the portrait's target.
        if (BossTranform) BossTranform->SetParent(&transform());
        auto resume = [this] {
            // Worked out when resume runs, so after the portrait's flight and not when the lambda
            // is made.
            eng::Vec3 home = BossTranform ? WorldUnder(BossTranform->gameObject()) : eng::Vec3{};
            auto spawnGround = [] {
                if (GamePlayController* play = GamePlayController::Instance) play->SpawGround();
            };
            if (BossEffectOnUI)
                BossEffectOnUI->BossEffectEnd(home, spawnGround);
            else
                spawnGround();  // without a burst to hand over, play resumes at once
        };
        if (!ImageBoss) {
            resume();
            return;
        }
        eng::Transform& portrait = ImageBoss->transform();
        Scale(portrait, 0.5f, 0.25f);
        // Without BossTranform the portrait moves to where it already is; the tween still
        // completes and so still calls resume.
        eng::Vec3 to = BossTranform ? BossTranform->localPosition() : portrait.localPosition();
        MoveLocal(portrait, to, 0.25f).SetEase(Ease::Linear).OnComplete([&portrait, resume] {
            // Undoes SetAsLastSibling from the entrance: as first sibling the portrait lies behind
            // the rest again.
            portrait.SetSiblingIndex(0);
            resume();
        });
    });
}

}  // namespace game
