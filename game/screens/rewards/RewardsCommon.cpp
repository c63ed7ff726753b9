/*
 * Plays the spin sound and builds a looping scale tween out of callbacks: the end of the upward
 * half starts the downward half, whose end starts the next cycle.
 */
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

void PlaySpin() {
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
}

void Breathe(eng::Transform& tf, float rest, float up, UiBase& screen) {
    Kill(&tf);
    tf.SetLocalScale({rest, rest, 1});
    // The refs let the callbacks notice when the transform or the screen has gone.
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
    // The lambda is passed to itself because it cannot name itself in its own initializer; the
    // callbacks hold copies that outlive this call.
    cycle(cycle);
}

void StopBreathing(eng::Transform& tf) {
    Kill(&tf);
    tf.SetLocalScale({1, 1, 1});
}

}  // namespace game::rewards
