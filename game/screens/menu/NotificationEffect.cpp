/*
 * Repeats a badge's animation in rounds of five seconds: a 3 s wait, a 1 s spin of four turns
 * (-1440 degrees) and a 1 s punch. Each round starts by killing the tweens on tf, so rounds don't
 * overlap, and Onstart must set tf before the first one.
 */
#include "game/screens/menu/NotificationEffect.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"

namespace game {

using namespace eng::tween;

void NotificationEffect::Onstart() {
    tf = &transform();
    Effect();
}

void NotificationEffect::Reset(bool rescale) {
    mySequence.Kill();
    Kill(&transform());
    transform().SetLocalRotation(0);
    if (rescale) transform().SetLocalScale({1, 1, 1});
    gameObject().SetActive(false);
}

void NotificationEffect::Effect() {
    Kill(tf);
    tf->SetLocalRotation(0);
    tf->SetLocalScale({1, 1, 1});
    mySequence = NewSequence(tf);
    mySequence.AppendInterval(3)
        .Append(RotateLocal(*tf, -1440, 1))
        .Append(PunchScale(*tf, {0.3f, 0.3f, 0}, 1, 3, 1))
        .OnComplete([this] {
            // A running game or a hidden badge ends the chain here, and it takes another Onstart
            // to begin again.
            GamePlayController* play = GamePlayController::Instance;
            if (play && play->GameState == GameState::Running) return;
            if (gameObject().activeInHierarchy())
                Effect();
            else
                Kill(tf);
        });
}

}  // namespace game
