/*
 * Turns a press into a click sound, a short punch animation and the queued actions, with Clicked
 * blocking further presses until the animation ends.
 */
#include "game/screens/menu/UiButton.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"

namespace game {

void UiButton::Awake() {
    if (!Button) Button = gameObject().GetComponent<eng::Button>();
    if (Button) Button->AddListener([this] { Effect(); });
}

void UiButton::SetUpEvent(std::function<void()> action) {
    ClickEvent.push_back(std::move(action));
}

void UiButton::Fire() {
    // A copy: an action may add listeners (a screen binding its buttons on first show).
    auto actions = ClickEvent;
    for (auto& action : actions)
        if (action) action();
}

void UiButton::Effect() {
    if (Clicked) return;
    Clicked = true;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->SoundController)
        play->SoundController->PlayCoinEffect(play->SoundController->UiClick);

    // Without Delay the actions run before the tweens start; with it they wait for finish, which
    // clears Clicked first so the actions find the button ready again.
    if (!Delay) Fire();
    auto finish = [this] {
        Clicked = false;
        if (Delay) Fire();
    };
    const eng::Vec3 punch{0.1f, 0.1f, 0};
    std::vector<eng::Transform*> targets;
    for (auto& tf : ListEffect)
        if (tf) targets.push_back(tf.get());
    // At least one target is needed, since a tween carries the call that clears Clicked; an empty
    // ListEffect falls back to the button itself.
    if (targets.empty()) targets.push_back(&transform());
    for (size_t i = 0; i < targets.size(); ++i) {
        auto punchTween = eng::tween::PunchScale(*targets[i], punch, TimeEffect, 10, 1);
        // Attached to the last tween alone, so three targets still fire the actions once.
        if (i + 1 == targets.size()) punchTween.OnComplete(finish);
    }
}

void UiButton::SpriteOff() {
    if (!ImageButton) return;
    ImageButton->sprite = Off;
    ImageButton->SetNativeSize();
    Canclick = false;
}

void UiButton::SpriteOn() {
    if (!ImageButton) return;
    ImageButton->sprite = On;
    ImageButton->SetNativeSize();
}

}  // namespace game
