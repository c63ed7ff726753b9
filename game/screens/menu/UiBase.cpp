/*
 * Keeps a pop-up's place on the screen stack and its visibility in step: showing adds its object
 * to the controller's CurrentUi, closing takes the top entry off, and the repeating button tween
 * lasts while the canvas shows.
 */
#include "game/screens/menu/UiBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/screens/menu/UiController.h"

namespace game {

void UiBase::Onshow() {
    if (UiCanvans) UiCanvans->SetEnabled(true);
    if (UiController::Instance) UiController::Instance->CurrentUi.push_back(&gameObject());
}

void UiBase::Close() {
    // Whatever screen is on top goes: screens close in the order they opened.
    if (UiController::Instance && !UiController::Instance->CurrentUi.empty())
        UiController::Instance->CurrentUi.pop_back();
    if (UiCanvans) UiCanvans->SetEnabled(false);
}

void UiBase::BreatheWhileShown(eng::Transform& button) const {
    using namespace eng::tween;
    Kill(&button);
    button.SetLocalScale({1, 1, 1});
    Scale(button, 1.1f, 0.5f).SetEase(Ease::Linear).OnComplete([this, &button] {
        Scale(button, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this, &button] {
            // Tested once per grow-and-shrink cycle of one second, so the loop ends by itself
            // after hiding, with the button back at scale 1.
            if (shown()) BreatheWhileShown(button);
        });
    });
}

bool UiBase::shown() const {
    return UiCanvans && UiCanvans->enabled() && UiCanvans->gameObject().activeInHierarchy();
}

}  // namespace game
