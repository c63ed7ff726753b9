/*
 * Shows and hides the tutorial's hint panels and starts and stops their pointing hands.
 * StartTurial opens the step for an index, and a separate End method closes each one; nothing here
 * moves on to the next step, so the callers set the order. Missing panels, hands or controllers
 * are skipped.
 */
#include "game/screens/menu/UiTutorial.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/screens/menu/Hand.h"

namespace game {

namespace {

constexpr float kHand5Delay = 0.25f;

void Show(const eng::Ref<eng::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

void Animate(const eng::Ref<Hand>& hand) {
    if (hand) hand->Animation();
}

void Stop(const eng::Ref<Hand>& hand) {
    if (hand) hand->EndAnimation();
}

// Moves a hand under another parent as its last child, keeping where it is on the screen.
void MoveUnder(const eng::Ref<Hand>& hand, eng::Transform* parent) {
    if (hand && parent) hand->transform().SetParent(parent, true);
}

// Null for a missing panel, which makes MoveUnder leave the hand where it is.
eng::Transform* TransformOf(const eng::Ref<eng::GameObject>& panel) {
    return panel ? &panel->transform() : nullptr;
}

// The gun stops its tutorial pose and turns back to level.
void GunBackToLevel() {
    GamePlayController* play = GamePlayController::Instance;
    // Each link is checked because EndTutorial7 comes here on every fire tap, tutorial or not.
    if (play && play->PlayerController && play->PlayerController->Gun)
        play->PlayerController->Gun->ContinueTutorial();
}

}  // namespace

void UiTutorial::StartTurial(int index) {
    // Recorded for any index, even one with no case below, and not reset by the End methods. It
    // tells which step was started last, not whether it is still open.
    Stage = index;
    GamePlayController* play = GamePlayController::Instance;
    if (SoundController* sound = play ? play->SoundController.get() : nullptr)
        sound->PlayCoinEffect(sound->UiClick);
    switch (index) {
        case 0:
            Show(Tutorial1, true);
            // The hand leaves its panel for another parent during this step; EndTutorial1 brings
            // it back.
            MoveUnder(hand1, ParentTutorial1.get());
            Animate(hand1);
            break;
        case 1:
            Show(Tutorial2, true);
            Animate(hand2);
            break;
        case 2:
            Show(Tutorial3, true);
            Animate(hand3);
            break;
        case 3:
            Show(Tutorial4, true);
            Animate(hand4);
            break;
        case 4: {
            Show(tutorial5, true);
            // The hand's own object is switched on too, because showing the panel does not
            // activate a child that is itself inactive.
            if (hand5) hand5->gameObject().SetActive(true);
            // The callback holds its own copy of the reference, and Animate checks it again when
            // the 0.25 seconds are over.
            eng::Ref<Hand> later = hand5;
            eng::tween::DelayedCall(kHand5Delay, [later] { Animate(later); }).SetTarget(this);
            break;
        }
        case 5:
            Show(Tutorial6, true);
            Animate(Hand6);
            break;
        case 6:
            Show(Tutorial7, true);
            Animate(hand7);
            break;
        default:
            break;
    }
}

void UiTutorial::EndTutorial1() {
    // Once the hand is back under its panel, hiding the panel hides the hand as well.
    MoveUnder(hand1, TransformOf(Tutorial1));
    Show(Tutorial1, false);
    Stop(hand1);
}

void UiTutorial::EndTutorial2() {
    // StartTurial does not move this hand, but it is still put under its panel here so that both
    // hide together.
    MoveUnder(hand2, TransformOf(Tutorial2));
    Show(Tutorial2, false);
    Stop(hand2);
}

void UiTutorial::EndTutorial3() {
    Show(Tutorial3, false);
    Stop(hand3);
}

void UiTutorial::EndTutorial4() {
    Show(Tutorial4, false);
    Stop(hand4);
    // Step 3 is about firing, so the gun has to leave its tutorial pose when the step ends; the
    // last step does the same.
    GunBackToLevel();
}

void UiTutorial::EndTutorial5() {
    // Back under its own panel, so a later step 5 shows it again.
    MoveUnder(hand5, TransformOf(tutorial5));
    Show(tutorial5, false);
    Stop(hand5);
}

void UiTutorial::EndTutorial6() {
    Show(Tutorial6, false);
    Stop(Hand6);
}

void UiTutorial::EndTutorial7() {
    // Every fire tap ends the last step: the panel hides and the gun turns back to level.
    Show(Tutorial7, false);
    Stop(hand7);
    GunBackToLevel();
}

}  // namespace game
