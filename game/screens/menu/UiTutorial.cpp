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
    play->PlayerController->Gun->ContinueTutorial();
}

}  // namespace game
