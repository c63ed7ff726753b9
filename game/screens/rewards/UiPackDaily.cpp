/*
 * Offers three daily packs for rewarded videos and keeps their look in step with the record. The
 * taken flags in GameSetting are the source of truth: Onstart reads them and rebuilds the badges,
 * pictures and click flags from them. A press goes through Request to the video, the grant comes
 * back through EventReward, which sets the flag, and Onstart then runs again to show the result.
 * Onstart therefore has to stay repeatable, with its button wiring done only the first time.
 */
#include "game/screens/rewards/UiPackDaily.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/rewards/RewardAds.h"
#include "game/screens/rewards/RewardsCommon.h"

namespace game {

using namespace eng::tween;

void UiPackDaily::Awake() {
    // Each callback keeps its own copy of type, so one handler can tell the three packs apart.
    for (AdType type : {AdType::PackCoinDaily, AdType::PackSpineDaily, AdType::PackX2CoinDaily})
        rewards::SetRewardTarget(
            type, [this, type] { EventReward(type); }, this);
}

void UiPackDaily::Onshow() {
    SetFading(true);
    FadeThrough(
        [this] {
            // The packs are refreshed before the base class shows the screen, and the entrance
            // starts last, once the fading flag is down.
            Onstart();
            UiBase::Onshow();
            SetFading(false);
            AnimationStart();
        },
        0.2f);
}

void UiPackDaily::AnimationStart() {
    if (ButtonCloses) ButtonCloses->gameObject().SetActive(false);
    // One sequence moves the rows in turn: three rows take 3 x 0.125 = 0.375 s, with a click after
    // each, and then the close button returns. A missing row is skipped and shortens the run.
    Sequence entrance = NewSequence(&gameObject());
    for (eng::RectTransform* rec :
         {RecButtonCoin.get(), RecButtonSpine.get(), RecButtonX2Coin.get()}) {
        if (!rec) continue;
        rec->anchoredPosition.x = 1000;
        entrance.Append(AnchorPosX(*rec, 0, 0.125f));
        entrance.AppendCallback([] { PlayClick(); });
    }
    entrance.AppendCallback([this] {
        if (ButtonCloses) ButtonCloses->gameObject().SetActive(true);
    });
}

void UiPackDaily::Onstart() {
    if (!setup) {
        setup = true;
        if (ButtonCoin) ButtonCoin->SetUpEvent([this] { EventButtonCoin(); });
        if (ButtonSpine) ButtonSpine->SetUpEvent([this] { EventButtonSpine(); });
        if (ButtonX2Coin) ButtonX2Coin->SetUpEvent([this] { EventButtonX2Coin(); });
        if (ButtonCloses) ButtonCloses->SetUpEvent([this] { Close(); });
    }
    // ShowPack only turns badges on, so all six go off first; otherwise a pack taken a moment ago
    // would show its video badge and its tick together.
    for (auto* badge : {&IconAdsCoin, &IconAdsSpine, &IconAdsX2Coin, &IconTickCOin, &IconTickSpine,
                        &IconTickX2Coin})
        if (*badge) (*badge)->SetActive(false);
    DataManager* data = Data();
    if (!data) return;
    const GameSetting& setting = data->Data().GameSetting;
    ShowPack(setting.PackCoinDaily, ButtonCoinCanClick, IconAdsCoin.get(), IconTickCOin.get(),
             imageButtonCoin.get());
    if (!setting.PackCoinDaily) ButtonCoinAnimtion();
    ShowPack(setting.PackSpineDaily, ButtonSpineCanClick, IconAdsSpine.get(), IconTickSpine.get(),
             ImageButtonSpine.get());
    if (!setting.PackSpineDaily) ButtonSpineAnimtion();
    ShowPack(setting.PackX2coinDaily, ButtonX2CoinCanClick, IconAdsX2Coin.get(),
             IconTickX2Coin.get(), ImageButtonX2Coin.get());
    if (!setting.PackX2coinDaily) ButtonX2CoinAnimtion();
}

void UiPackDaily::ShowPack(bool taken, bool& canClick, eng::GameObject* ads, eng::GameObject* tick,
                           eng::Image* picture) {
    // The click flag follows the record alone. Whether a video is loaded changes only the
    // picture's colour below.
    canClick = !taken;
    if (taken) {
        if (tick) tick->SetActive(true);
        return;
    }
    if (ads) ads->SetActive(true);
    if (picture)
        picture->color =
            rewards::VideoRewardIsLoaded() ? eng::Color{1, 1, 1, 1} : ColorButtonDisable;
}

void UiPackDaily::PackAnimation(eng::Image* picture) {
    if (picture) rewards::Breathe(picture->transform(), 0.7f, 0.75f, *this);
}

void UiPackDaily::ButtonCoinAnimtion() {
    PackAnimation(imageButtonCoin.get());
}
void UiPackDaily::ButtonSpineAnimtion() {
    PackAnimation(ImageButtonSpine.get());
}
void UiPackDaily::ButtonX2CoinAnimtion() {
    PackAnimation(ImageButtonX2Coin.get());
}

// canClick is a reference to the pack's own flag, so clearing it here blocks a second press until
// Onstart works it out again from the record.
void UiPackDaily::Request(bool& canClick, AdType type) {
    if (!canClick) return;
    SetFading(true);
    rewards::ShowAdReward(type);
    canClick = false;
}

void UiPackDaily::EventButtonCoin() {
    Request(ButtonCoinCanClick, AdType::PackCoinDaily);
}
void UiPackDaily::EventButtonSpine() {
    Request(ButtonSpineCanClick, AdType::PackSpineDaily);
}
void UiPackDaily::EventButtonX2Coin() {
    Request(ButtonX2CoinCanClick, AdType::PackX2CoinDaily);
}

void UiPackDaily::EventReward(AdType type) {
    rewards::PlaySpin();
    DataManager* data = Data();
    if (data) {
        GameSetting& setting = data->Data().GameSetting;
        switch (type) {
            case AdType::PackX2CoinDaily:
                setting.PackX2coinDaily = true;
                break;
            case AdType::PackSpineDaily:
                setting.PackSpineDaily = true;
                data->SaveResetSpine();
                break;
            case AdType::PackCoinDaily:
                // A second grant of the same day (a late duplicate of the video's result) pays
                // nothing.
                if (!setting.PackCoinDaily) {
                    // The flag is set before the coins are added, and the amount comes from the
                    // data tables, or is 0 when they are absent.
                    setting.PackCoinDaily = true;
                    data->AddCoinNormal(
                        data->PlayerData ? data->PlayerData->DataDefault.PackCoinDaily : 0);
                }
                break;
            default:
                break;
        }
    }
    // The record has changed by now, so this refresh swaps the paid pack's video badge for its
    // tick. The next line lifts the fading flag that Request raised.
    Onstart();
    SetFading(false);
}

void UiPackDaily::Close() {
    SetFading(true);
    FadeThrough(
        [this] {
            UiBase::Close();
            SetFading(false);
        },
        0.2f);
}

}  // namespace game
