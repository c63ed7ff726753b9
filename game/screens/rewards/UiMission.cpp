/*
 * Opens and closes the mission list and runs its entrance. Onshow parks the rows off screen, then
 * starts a chain in which AnimationStart slides in one row and calls itself for the next.
 * CountAnimStart is the chain's position, so it has to be back at 0 before the chain begins. Rows
 * get their pointer to this screen before they start. A granted mission video goes to whichever
 * row CurrentMissionProcess holds, and opening and closing both keep the fading flag up until
 * their fade callback runs.
 */
#include "game/screens/rewards/UiMission.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/rewards/MissionProcess.h"
#include "game/screens/rewards/RewardAds.h"
#include "game/screens/rewards/RewardsCommon.h"

namespace game {

using namespace eng::tween;

namespace {
constexpr float kRowOffScreenX = 2000;
}

void UiMission::Awake() {
    // A video granted for a mission closes the step of the row being claimed.
    rewards::SetRewardTarget(
        AdType::Mission,
        [this] {
            if (CurrentMissionProcess) CurrentMissionProcess->EventReward();
        },
        this);
}

void UiMission::Onshow() {
    SetFading(true);
    if (!setup) {
        setup = true;
        if (ButtonBack) ButtonBack->SetUpEvent([this] { Close(); });
    }
    if (ButtonBack) ButtonBack->gameObject().SetActive(false);
    for (auto& rec : ListRecContent)
        if (rec) rec->anchoredPosition.x = kRowOffScreenX;
    // Every opening slides all seven rows in again.
    CountAnimStart = 0;
    Kill(&gameObject());
    AnimationStart();
    for (auto& row : ListMissionProcess) {
        if (!row) continue;
        row->SetScreen(this);
        row->OnStart();
    }
    FadeThrough(
        [this] {
            UiBase::Onshow();
            SetFading(false);
        },
        0.2f);
}

void UiMission::AnimationStart() {
    // An empty list or a missing row ends the chain here. The back button still has to appear,
    // because Onshow hid it.
    if (size_t(CountAnimStart) >= ListRecContent.size() ||
        !ListRecContent[size_t(CountAnimStart)]) {
        if (ButtonBack) ButtonBack->gameObject().SetActive(true);
        return;
    }
    eng::RectTransform& rec = *ListRecContent[size_t(CountAnimStart)];
    AnchorPosX(rec, 0, 0.125f).OnComplete([this] {
        // With seven rows the indexes run 0 to 6: the callback at 6 shows the back button, the
        // earlier ones click and move on.
        if (CountAnimStart >= int(ListRecContent.size()) - 1) {
            if (ButtonBack) ButtonBack->gameObject().SetActive(true);
            return;
        }
        PlayClick();
        CountAnimStart += 1;
        AnimationStart();
    });
}

void UiMission::Close() {
    SetFading(true);
    FadeThrough(
        [this] {
            UiBase::Close();
            if (UiController* ui = UiController::Instance) {
                ui->EffectTextOnStart();
                ui->EventNotiCationMission();
            }
            SetFading(false);
        },
        0.2f);
}

bool UiMission::AnyReward() {
    DataManager* data = Data();
    if (!data) return false;
    for (size_t m = 0; m < data->Data().Mission.size(); ++m)
        if (MissionProcess::CheckNoti(int(m))) return true;
    return false;
}

}  // namespace game
