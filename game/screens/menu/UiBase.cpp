#include "game/screens/menu/UiBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"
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

bool UiBase::shown() const {
    return UiCanvans && UiCanvans->enabled() && UiCanvans->gameObject().activeInHierarchy();
}

}  // namespace game
