#include "game/screens/rewards/RewardsCommon.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"

namespace game::rewards {

using namespace eng::tween;

SoundController* Sound() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->SoundController.get() : nullptr;
}

DataManager* Data() {
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->DataManager) return play->DataManager.get();
    return DataManager::Instance;
}

void PlayClick() {
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
}

void PlaySpin() {
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
}

void SetFading(bool on) {
    if (UiController* ui = UiController::Instance) ui->OnFading = on;
}

void FadeThrough(std::function<void()> atDark, float seconds) {
    if (UiController* ui = UiController::Instance)
        ui->EventFading(std::move(atDark), seconds);
    else if (atDark)
        atDark();
}

void Breathe(eng::Transform& tf, float rest, float up, UiBase& screen) {
    Kill(&tf);
    tf.SetLocalScale({rest, rest, 1});
    eng::Ref<eng::Transform> held = &tf;
    eng::Ref<UiBase> alive = &screen;
    // The first breath runs whatever the canvas: a screen may start it just before it shows.
    auto cycle = [held, rest, up, alive](auto&& self) -> void {
        if (!held) return;
        Scale(*held, up, 0.5f).SetEase(Ease::Linear).OnComplete([held, rest, alive, self] {
            if (!held) return;
            Scale(*held, rest, 0.5f).SetEase(Ease::Linear).OnComplete([alive, self] {
                if (alive && alive->shown()) self(self);
            });
        });
    };
    cycle(cycle);
}

void StopBreathing(eng::Transform& tf) {
    Kill(&tf);
    tf.SetLocalScale({1, 1, 1});
}

}  // namespace game::rewards
