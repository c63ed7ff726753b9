/*
 * Blinks the start prompt by fading its text out and in, half a second each way, with the end of
 * each round calling OnStart for the next. EffectHide halts that loop, swells the prompt while its
 * shadow shrinks away, then deactivates the object; OnStart puts activity, scale and opacity back.
 */
#include "game/screens/menu/TextTabToStart.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

void TextTabToStart::OnStart() {
    // The prompt hides itself at the first tap; the next run's blink shows it again.
    gameObject().SetActive(true);
    transform().SetLocalScale({1, 1, 1});
    if (TextTabToStartShadow) TextTabToStartShadow->transform().SetLocalScale({1, 1, 1});
    if (!TexttabToStart) return;
    eng::Text& text = *TexttabToStart;
    text.color = {1, 1, 1, 1};
    // Clears a fade that EffectHide only paused, so that it can't compete with the new one.
    Kill(&text);
    Fade(text, 0, 0.5f).SetEase(Ease::Linear).OnComplete([this, &text] {
        Fade(text, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] { OnStart(); });
    });
}

void TextTabToStart::EffectHide() {
    // A fade left running would call OnStart on completion and undo the hiding. The pauses come
    // before the new scale tweens so as not to stop those too.
    if (TexttabToStart) Pause(TexttabToStart.get());
    Pause(&transform());
    if (TextTabToStartShadow) Scale(TextTabToStartShadow->transform(), 0, 0.25f);
    Scale(transform(), 1.5f, 0.5f).OnComplete([this] {
        UiController* ui = UiController::Instance;
        if (ui && ui->UiHeartBar) ui->UiHeartBar->EffectTextCreep(false);
        gameObject().SetActive(false);
    });
}

}  // namespace game
