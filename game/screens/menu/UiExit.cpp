/*
 * Runs two dialogs, the exit question and the star rating, each as a chain of callbacks. Opening
 * fades the mask in, pops the panel in through the hub, and ends with the SetFading(false) that
 * answers the SetFading(true) at the start; closing goes from panel to mask. The exit question
 * also stops the global time scale once its panel is in, so both ways out of it set the scale back
 * to 1. In the rating dialog each star passes its tap to the dialog, which then sets the whole
 * row.
 */
#include "game/screens/menu/UiExit.h"

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/platform/Services.h"
#include "engine/platform/WebBrowser.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/world/EffectController.h"

namespace game {

namespace {

using namespace eng::tween;

// With no play controller this is false, so the exit dialog then takes the quit path rather than
// the return home.
bool Running() {
    GamePlayController* play = GamePlayController::Instance;
    return play && play->GameState == GameState::Running;
}

void PanelShown(const eng::Ref<eng::Transform>& panel, bool on) {
    if (panel) panel->gameObject().SetActive(on);
}

// The panel pops in (or out) through the hub's shared pop, then `done`.
void Pop(const eng::Ref<eng::Transform>& panel, bool in, std::function<void()> done) {
    UiController* ui = UiController::Instance;
    // Without a hub or panel there is nothing to animate, but done must still run: the callers put
    // their SetFading(false) and the rest of their chain in it.
    if (!ui || !panel) {
        done();
        return;
    }
    if (in)
        ui->EventUiScale(std::move(done), panel.get());
    else
        ui->EventUiScaleDown(std::move(done), panel.get());
}

}  // namespace

void UiExit::SetupOnStart() {
    // The buttons are bound on the first opening and keep their actions for later ones.
    if (Setup) return;
    Setup = true;
    if (ButtonExit) ButtonExit->SetUpEvent([this] { ExitGame(); });
    if (ButtonNo) ButtonNo->SetUpEvent([this] { Close(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void UiExit::Onshow() {
    SetFading(true);
    SetupOnStart();
    // Clicked may still be set from the last visit, and the bindings are not made again, so it is
    // cleared on each opening.
    for (auto* button : {&ButtonExit, &ButtonNo})
        if (*button) (*button)->Clicked = false;
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->SoundController)
        play->SoundController->PlayCoinEffect(play->SoundController->UiClick);
    UiBase::Onshow();
    PanelShown(MainPanel, false);
    if (BackgroundButton) BackgroundButton->color = {0, 0, 0, 0};
    // ExitGame repeats this test on the click, so the question matches the action as long as the
    // run's state does not change in between.
    if (Des) Des->text = Words(Running() ? ReturnToMenu : ExitDescription);
    auto frozen = [] {
        // Everything time-driven stops, so a run resumes exactly where it was.
        eng::Time::timeScale = 0;
        SetFading(false);
    };
    // The panel waits for the mask's fade, and time stops only after the pop-in has ended. Without
    // a mask the panel starts at once.
    auto panelIn = [this, frozen] {
        PanelShown(MainPanel, true);
        Pop(MainPanel, true, frozen);
    };
    if (BackgroundButton)
        Fade(*BackgroundButton, 0.75f, 0.1f).OnComplete(panelIn);
    else
        panelIn();
}

void UiExit::Close() {
    SetFading(true);
    eng::Time::timeScale = 1;
    // This path does not go through UiBase::Close; it drops the last stack entry and turns the
    // canvas off itself. The empty check matters because pop_back on an empty vector is undefined.
    if (UiController* ui = UiController::Instance; ui && !ui->CurrentUi.empty())
        ui->CurrentUi.pop_back();
    Pop(MainPanel, false, [this] {
        PanelShown(MainPanel, false);
        if (UiCanvans) UiCanvans->SetEnabled(false);
        auto done = [this] {
            if (UiCanvans) UiCanvans->SetEnabled(false);
            SetFading(false);
        };
        if (BackgroundButton)
            Fade(*BackgroundButton, 0.5f, 0.1f).OnComplete(done);
        else
            done();
    });
}

void UiExit::ExitGame() {
    // Set before the branch, so the fade and the home screen after it do not start with time
    // stopped.
    eng::Time::timeScale = 1;
    if (!Running()) {
        eng::Services::Current().Quit();
        return;
    }
    UiController* ui = UiController::Instance;
    if (!ui) return;
    // The screen is closed and the run left inside the fade's callback, not on the click. Effects
    // get their OnPolling call before BackHome.
    ui->EventFading(
        [this] {
            UiBase::Close();
            if (GameManager::Instance) GameManager::Instance->CountAds = 0;
            GamePlayController* play = GamePlayController::Instance;
            if (!play) return;
            if (play->EffectController) play->EffectController->OnPolling();
            play->BackHome(false);
        },
        0.5f);
}

// --- rating --------------------------------------------------------------------------------

void ButtonRate::OnStart(UiRate& rate) {
    rate_ = &rate;
    // Setup is set only when there is a button to bind, so a star without one can still be bound
    // on a later opening. The back pointer above is renewed each time.
    if (!Setup && BtnRate) {
        Setup = true;
        BtnRate->SetUpEvent([this] { EventButtonRate(); });
    }
    if (BtnRate) BtnRate->Clicked = false;
    EventActiveStar(false);
}

void ButtonRate::EventButtonRate() {
    if (rate_) rate_->EventButtonRate(Index);
}

void ButtonRate::EventActiveStar(bool status) {
    if (StarOn) StarOn->gameObject().SetActive(status);
}

void UiRate::OnStart() {
    if (SetUp) return;
    SetUp = true;
    if (BtnClose) BtnClose->SetUpEvent([this] { Close(); });
}

void UiRate::Onshow() {
    OnStart();
    if (BtnClose) BtnClose->Clicked = false;
    SetFading(true);
    UiBase::Onshow();
    for (auto& star : ListButtonrate)
        if (star) star->OnStart(*this);
    if (ImageMask) ImageMask->color = {0, 0, 0, 0};
    PanelShown(MainBackground, false);
    auto panelIn = [this] {
        PanelShown(MainBackground, true);
        Pop(MainBackground, true, [] { SetFading(false); });
    };
    if (ImageMask)
        Fade(*ImageMask, 0.7f, 0.2f).OnComplete(panelIn);
    else
        panelIn();
}

void UiRate::Close() {
    SetFading(true);
    // The mask starts to fade only when the panel is out, and UiBase::Close waits for that fade.
    Pop(MainBackground, false, [this] {
        PanelShown(MainBackground, false);
        auto done = [this] {
            UiBase::Close();
            SetFading(false);
        };
        if (ImageMask)
            Fade(*ImageMask, 0, 0.2f).OnComplete(done);
        else
            done();
    });
}

void UiRate::EventButtonRate(int index) {
    // All stars go dark first, so a lower tap after a higher one shrinks the row. Index 2, for
    // example, leaves stars 0, 1 and 2 lit; a negative index leaves none.
    for (auto& star : ListButtonrate)
        if (star) star->EventActiveStar(false);
    if (index < 0) return;
    for (int i = 0; i <= index && i < int(ListButtonrate.size()); ++i)
        if (ListButtonrate[size_t(i)]) ListButtonrate[size_t(i)]->EventActiveStar(true);
    // Indexes start at 0, so 4 is the fifth star. Lower ratings only change the lights; this one
    // is recorded before the store page opens.
    if (index != 4) return;
    if (DataManager::Instance) DataManager::Instance->SaverateUs();
    if (auto& browser = eng::Services::Current().browser)
        browser->Open(Constants::UrlAndroidStore());
}

}  // namespace game
