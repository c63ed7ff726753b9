/*
 * Shows one spin prize, lets a video double it and credits it once. TotalReward is the shared
 * state: OnStart fills it, EventX2Reward doubles it, and Collect or a quit pays it and sets it to
 * 0, which marks the prize as settled. OnStart has to come before Onshow, because Onshow counts up
 * to the stored amount. Closing hands control back to the machine through OnPolling.
 */
#include "game/screens/rewards/UiSpinReward.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/rewards/RewardAds.h"
#include "game/screens/rewards/RewardsCommon.h"
#include "game/screens/rewards/UiSpine.h"

namespace game {

using namespace eng::tween;

void UiSpinReward::Awake() {
    rewards::SetRewardTarget(
        AdType::X2SpineReward, [this] { EventX2Reward(); }, this);
}

void UiSpinReward::OnStart(int coinReward) {
    TotalReward = coinReward;
    // Cleared only here, so each new prize can be doubled once.
    doubled_ = false;
    const std::pair<int, const std::string*> icons[] = {{100, &Coin1}, {200, &Coin2}, {300, &Coin3},
                                                        {400, &Coin4}, {500, &Coin5}, {600, &Coin6},
                                                        {1000, &Coin7}};
    for (const auto& [coins, sprite] : icons) {
        // The match is exact: 300 picks Coin3, while an amount outside the list leaves the picture
        // as it was.
        if (coins != coinReward || !ImageCOinIcon) continue;
        ImageCOinIcon->sprite = *sprite;
        ImageCOinIcon->SetNativeSize();
    }
}

void UiSpinReward::ShowButton(const eng::Ref<UiButton>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void UiSpinReward::CountUp(int amount) {
    eng::Ref<eng::Text> text = TextCoinReward, shadow = TextCoinRewardShadow;
    // The callback holds its own handles to the two texts and needs nothing else from the screen.
    // The cast drops the fraction, so 249.8 reads 249.
    Value(
        0, float(amount), 0.5f,
        [text, shadow](float v) {
            std::string shown = std::to_string(int(v));
            if (text) text->text = shown;
            if (shadow) shadow->text = shown;
        },
        &gameObject());
}

void UiSpinReward::Onshow() {
    SetFading(true);
    // A delayed call left from an earlier prize would otherwise reveal the collect button too
    // early on this one.
    lateCollect_.Kill();
    if (rewards::VideoRewardIsLoaded()) {
        if (TextButtonReward) TextButtonReward->color = {1, 1, 1, 0};
        ShowButton(ButtonX2Reward, true);
        ShowButton(ButtonReward, false);
        ShowButton(ButtonRewardAds, false);
        // With a video ready, the doubling button stands alone for 3 s; then the plain collect
        // button appears and its label fades in from the zero alpha set above. Ignoring the time
        // scale keeps the wait at 3 s even when game time is slowed or stopped.
        lateCollect_ = DelayedCall(
            3,
            [this] {
                ShowButton(ButtonReward, true);
                if (TextButtonReward) Fade(*TextButtonReward, 1, 0.5f);
            },
            /*ignoreTimeScale=*/true);
        lateCollect_.SetTarget(&gameObject());
    } else {
        ShowButton(ButtonRewardAds, true);
        ShowButton(ButtonX2Reward, false);
        ShowButton(ButtonReward, false);
    }
    if (!setup_) {
        setup_ = true;
        if (ButtonReward) ButtonReward->SetUpEvent([this] { Collect(); });
        if (ButtonRewardAds) ButtonRewardAds->SetUpEvent([this] { Collect(); });
        if (ButtonX2Reward) ButtonX2Reward->SetUpEvent([this] { EventButtonX2Reward(); });
    }
    // Shown over the machine without joining the screen stack: the back key then reaches the
    // machine, which stays open until the prize is collected.
    if (UiCanvans) UiCanvans->SetEnabled(true);
    if (ButtonX2Reward) rewards::Breathe(ButtonX2Reward->transform(), 1, 1.1f, *this);
    rewards::PlaySpin();
    if (ImageMask) {
        ImageMask->color = {0, 0, 0, 0};
        ColorTo(*ImageMask, {0, 0, 0, 0.9f}, 0.25f).OnComplete([this] {
            PlayClick();
            CountUp(TotalReward);
            if (LightEffect) {
                eng::Transform& ray = LightEffect->transform();
                // The rotation loops without end, so the one from the previous prize is killed
                // before a new one starts on the same transform.
                Kill(&ray);
                RotateLocal(ray, -1080, 20, RotateMode::Add).SetEase(Ease::Linear).SetLoops(-1);
            }
        });
    } else {
        CountUp(TotalReward);
    }
}

void UiSpinReward::EventButtonX2Reward() {
    if (doubled_) return;
    rewards::ShowAdReward(AdType::X2SpineReward);
}

void UiSpinReward::EventX2Reward() {
    // One doubling a prize: a second report of the same video changes nothing.
    if (doubled_ || TotalReward <= 0) return;
    doubled_ = true;
    // A prize of 300 becomes 600, and the count runs again from 0 to 600.
    TotalReward *= 2;
    CountUp(TotalReward);
    // Without this the pending call could bring the plain collect button back beside the one shown
    // below.
    lateCollect_.Kill();
    ShowButton(ButtonReward, false);
    ShowButton(ButtonX2Reward, false);
    ShowButton(ButtonRewardAds, true);
}

void UiSpinReward::Collect() {
    // Paid once: a second press while the screen fades out finds nothing left.
    if (TotalReward <= 0) return;
    if (DataManager* data = Data()) data->AddCoin(TotalReward);
    TotalReward = 0;
    Close();
}

void UiSpinReward::OnApplicationQuit() {
    if (!shown() || TotalReward <= 0) return;
    DataManager* data = Data();
    if (!data) return;
    data->AddCoinNormal(TotalReward);
    // Zeroing the amount keeps it from being paid again, and the save follows so that it includes
    // the credited coins.
    TotalReward = 0;
    data->SaveAllData();
}

void UiSpinReward::Close() {
    SetFading(true);
    FadeThrough(
        [this] {
            // Onshow only enabled the canvas, so closing only disables it and leaves the base
            // class's Close out. OnPolling then resets the machine, which clears its Spinning
            // flag.
            if (UiCanvans) UiCanvans->SetEnabled(false);
            SetFading(false);
            if (UiSpine) UiSpine->OnPolling();
            PlayClick();
        },
        0.2f);
}

}  // namespace game
