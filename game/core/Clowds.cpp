/*
 * Drifts a cloud sideways in laps: OnStart puts it back at its home position, picks a random look
 * and starts a linear move, whose completion calls OnStart again while a game is running. Pooling
 * breaks the cycle by hiding the cloud, killing its tweens and restoring scale and position. Both
 * depend on Remember having stored the home position before anything moves the cloud.
 */
#include "game/core/Clowds.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

// The three looks a drifting cloud takes, nearest first.
struct CloudLook {
    float scale, alpha;
};
constexpr CloudLook kLooks[] = {{0.3f, 0.6f}, {0.2f, 0.4f}, {0.1f, 0.3f}};
constexpr float kTintTime = 0.2f;

bool TutorialComplete() {
    // With no DataManager the tutorial counts as done, so the cloud shows.
    return !DataManager::Instance || DataManager::Instance->Data().GameSetting.TutorialCOmplete;
}

bool Running() {
    return GamePlayController::Instance &&
           GamePlayController::Instance->GameState == GameState::Running;
}

}  // namespace

eng::Transform& Clowds::Tf() {
    return tf ? *tf : transform();
}

void Clowds::Remember() {
    // Storing the position again after a drift would shift home further with each lap.
    if (Setup) return;
    Setup = true;
    PosLocal = Tf().localPosition();
}

void Clowds::OnStart() {
    gameObject().SetActive(TutorialComplete());
    Remember();
    eng::Transform& t = Tf();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition(PosLocal);
    if (Vertical) return;
    const CloudLook& look = kLooks[eng::Random::Range(0, 3)];
    t.SetLocalScale({look.scale, look.scale, 1});
    if (Sp) eng::tween::Fade(*Sp, look.alpha, look.scale);
    eng::tween::MoveLocalX(t, PosLocal.x + Distance, TimeMove)
        .SetEase(eng::tween::Ease::Linear)
        .OnComplete([this] {
            Tf().SetLocalPosition(PosLocal);
            if (Running()) OnStart();
        });
}

void Clowds::ChangerColor(eng::Color color) {
    if (!Sp) return;
    // The sprite's current alpha is kept, so a tint changes hue without changing opacity.
    eng::tween::ColorTo(*Sp, {color.r, color.g, color.b, Sp->color.a}, kTintTime);
}

void Clowds::Pooling() {
    gameObject().SetActive(false);
    Remember();
    eng::Transform& t = Tf();
    eng::tween::Kill(&t);
    if (Sp) eng::tween::Kill(&Sp->gameObject());
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition(PosLocal);
}

}  // namespace game
