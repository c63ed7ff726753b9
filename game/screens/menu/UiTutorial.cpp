#include "game/screens/menu/UiTutorial.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"

namespace game {

void UiTutorial::EndTutorial7() {
    // Every fire tap ends the last step: the gun stops sweeping and turns back to level.
    GamePlayController* play = GamePlayController::Instance;
    if (!play || !play->PlayerController || !play->PlayerController->Gun) return;
    eng::Transform& gun = play->PlayerController->Gun->transform();
    eng::tween::Kill(&gun);
    eng::tween::RotateLocal(gun, 0, 1).SetEase(eng::tween::Ease::Linear);
}

}  // namespace game
