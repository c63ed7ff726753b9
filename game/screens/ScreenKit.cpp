/*
 * Null-tolerant shortcuts through which the screens reach the shared controllers, write paired
 * texts, and run fades and the button loop. The lookups start at a static Instance and give null
 * when a link on the way is absent, so a caller tests one pointer instead of each step. No pointer
 * is kept between calls, so a lookup reflects the controllers as they are at that moment.
 */
#include "game/screens/ScreenKit.h"

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

void SetFading(bool on) {
    if (UiController* ui = UiController::Instance) ui->OnFading = on;
}

SoundController* Sound() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->SoundController.get() : nullptr;
}

void PlayClick() {
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
}

DataManager* Data() {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->DataManager) return play->DataManager.get();
    return DataManager::Instance;
}

AdsController* Ads() {
    GameManager* manager = GameManager::Instance;
    return manager ? manager->AdsController.get() : nullptr;
}

// Without a controller the callback runs before this returns, so a caller must be ready for either
// timing.
void FadeThrough(std::function<void()> atDark, float seconds) {
    if (UiController* ui = UiController::Instance)
        ui->EventFading(std::move(atDark), seconds);
    else if (atDark)
        atDark();
}

void SetPair(const eng::Ref<eng::Text>& text, const eng::Ref<eng::Text>& shadow,
             const std::string& s) {
    if (text) text->text = s;
    if (shadow) shadow->text = s;
}

void ShowEndGame() {
    // The end screen's own class takes over this stand-in when it arrives.
    UiController* ui = UiController::Instance;
    if (ui && ui->UiEndGame) ui->UiEndGame->Onshow();
}

void TakeDown(UiBase& screen) {
    // A canvas that is already off returns before the flag is touched, so a fade flag raised by
    // another screen survives this call.
    if (!screen.UiCanvans || !screen.UiCanvans->enabled()) return;
    screen.UiCanvans->SetEnabled(false);
    SetFading(false);
}

void Breathe(eng::Transform& tf, float up, const UiBase& screen) {
    // Handles, so a screen or button destroyed mid-breath ends the loop instead of dangling.
    eng::Ref<eng::Transform> target(&tf);
    // The handle takes a non-const pointer; here the screen is only asked whether it is shown.
    eng::Ref<UiBase> owner(const_cast<UiBase*>(&screen));
    // One breath lasts 1 s, and shown() is asked only at its end, so a screen closed halfway still
    // lets the button settle back at scale 1.
    Scale(tf, up, 0.5f).SetEase(Ease::Linear).OnComplete([target, owner, up] {
        if (!target) return;
        Scale(*target, 1, 0.5f).SetEase(Ease::Linear).OnComplete([target, owner, up] {
            if (target && owner && owner->shown()) Breathe(*target, up, *owner);
        });
    });
}

}  // namespace game
