/*
 * Runs the slot machine from reset to prize. OnPolling clears the state and sets the reels up one
 * by one; EventSpine then marks the spin as used and starts them in turn, and ReelStopped hands
 * the symbol's prize to the prize screen. That screen calls OnPolling when it closes, which makes
 * the machine ready again. Spinning stays true for this whole stretch and blocks closing and
 * further spins. The delayed steps are tied to the game object, so a reset can cancel them.
 */
#include "game/screens/rewards/UiSpine.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/core/GamePlayController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/rewards/ListSpine.h"
#include "game/screens/rewards/RewardAds.h"
#include "game/screens/rewards/RewardsCommon.h"
#include "game/screens/rewards/UiSpinReward.h"
#include "game/world/EffectController.h"

namespace game {

using namespace eng::tween;

namespace {

constexpr int kSymbols = 7;
constexpr int kReels = 3;

// Null when there is no play controller or it has no effects, so callers test the result.
EffectController* Effects() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->EffectController.get() : nullptr;
}

GameSetting* Setting() {
    DataManager* data = Data();
    return data ? &data->Data().GameSetting : nullptr;
}

}  // namespace

int UiSpine::DrawItem() {
    return eng::Random::Range(0, kSymbols);
}

void UiSpine::SetLine(const std::string& text) {
    if (TextTimeCountDown) TextTimeCountDown->text = text;
    if (TextTimeCountDownShadow) TextTimeCountDownShadow->text = text;
}

void UiSpine::SetPicture(eng::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

void UiSpine::Onstart() {
    GameSetting* setting = Setting();
    if (!setting) return;
    // A SpineProcess of 1 means the day's free spin is gone; other values leave it available.
    if (setting->SpineProcess == 1) {
        SetLine(eng::TextTable::Get(TextComeBack));
        if (ButtonFreeSpine) rewards::StopBreathing(ButtonFreeSpine->transform());
        SetPicture(ImageSpineFree.get(), SpineFreeOff);
        FreeSpine = false;
    } else {
        SetPicture(ImageSpineFree.get(), SpineFreeOn);
        FreeSpine = true;
        if (ButtonFreeSpine) rewards::Breathe(ButtonFreeSpine->transform(), 1, 1.1f, *this);
        SetLine(eng::TextTable::Get(TextAvailable));
    }
    // The video spin needs both a loaded video and an unused SpineAdsProcess. The answer is
    // stored, so a video that loads later counts only after the next refresh.
    AdsSpine = rewards::VideoRewardIsLoaded() && setting->SpineAdsProcess == 0;
    SetPicture(ImageSpineAds.get(), AdsSpine ? SpineAdsOn : SpineAdsOff);
}

void UiSpine::Awake() {
    rewards::SetRewardTarget(
        AdType::NewSpine, [this] { EventNewSpine(); }, this);
}

void UiSpine::Onshow() {
    SetFading(true);
    Onstart();
    if (!setup_) {
        setup_ = true;
        if (ButtonClose)
            ButtonClose->AddListener([this] {
                if (!Spinning) Close();
            });
        if (ButtonFreeSpine) ButtonFreeSpine->SetUpEvent([this] { EventButtonSpine(); });
        if (ButtonAdsSpine) ButtonAdsSpine->SetUpEvent([this] { EventButtonAdsSpine(); });
    }
    GamePlayController* play = GamePlayController::Instance;
    if (EffectController* effects = Effects())
        effects->EventEffectVictory(play ? play->CameraTf.get() : nullptr);
    FadeThrough(
        [this] {
            UiBase::Onshow();
            SetFading(false);
            if (UiMask) UiMask->SetEnabled(true);
            if (ImageMask) ImageMask->color = {0, 0, 0, 0.95f};
            // The reels are reset only once the screen is up, so their set-up animation plays in
            // view and not behind the fade.
            OnPolling();
            if (LightEffect) {
                eng::Transform& ray = LightEffect->transform();
                Kill(&ray);
                RotateLocal(ray, -1080, 20, RotateMode::Add).SetEase(Ease::Linear).SetLoops(-1);
            }
        },
        0.2f);
}

void UiSpine::OnPolling() {
    StartSpine = Spinning = NewSpine = false;
    COuntSetUpSpine = COuntStartSpine = 0;
    // Cancels the delayed steps of an earlier set-up or spin. Left alive, they would advance the
    // counters just reset and start reels out of turn.
    Kill(&gameObject());
    for (auto& reel : listSpines) {
        if (!reel) continue;
        reel->SetMachine(this);
        reel->OnPolling();
    }
    SetUpSpine();
    Onstart();
}

// Starts one reel's set-up and calls itself 0.2 s later for the next. The reels go at 0, 0.2 and
// 0.4 s, and at 0.6 s the chain ends, going straight into a spin if NewSpine is set.
void UiSpine::SetUpSpine() {
    if (size_t(COuntSetUpSpine) < listSpines.size() && listSpines[size_t(COuntSetUpSpine)])
        listSpines[size_t(COuntSetUpSpine)]->AnimationStart();
    DelayedCall(0.2f, [this] {
        if (COuntSetUpSpine <= kReels - 2) {
            COuntSetUpSpine += 1;
            SetUpSpine();
        } else if (NewSpine) {
            EventSpine();
        }
    }).SetTarget(&gameObject());
}

void UiSpine::EventSpine() {
    // The flags go up before anything else happens, so a second request during the spin stops
    // here.
    if (Spinning || StartSpine) return;
    StartSpine = Spinning = true;
    if (ButtonFreeSpine) rewards::StopBreathing(ButtonFreeSpine->transform());
    // Every spin, free or paid with a video, uses up the day's free spin.
    if (GameSetting* setting = Setting()) setting->SpineProcess = 1;
    SetPicture(ImageSpineFree.get(), SpineFreeOff);
    SetPicture(ImageSpineAds.get(), SpineAdsOff);
    IntItem = DrawItem();
    EventStartSpine();
}

void UiSpine::EventStartSpine() {
    // Drawn again as each reel starts: the value drawn for the third is where all three stop.
    IntItem = DrawItem();
    if (size_t(COuntStartSpine) < listSpines.size() && listSpines[size_t(COuntStartSpine)])
        listSpines[size_t(COuntStartSpine)]->StartSpine();
    // The counter goes from 0 to 2, so the reels start at 0, 0.75 and 1.5 s and the last draw
    // falls at 1.5 s.
    DelayedCall(0.75f, [this] {
        if (COuntStartSpine <= kReels - 2) {
            COuntStartSpine += 1;
            EventStartSpine();
        }
    }).SetTarget(&gameObject());
}

void UiSpine::EventButtonSpine() {
    if (FreeSpine && !Spinning) EventSpine();
}

void UiSpine::EventButtonAdsSpine() {
    if (AdsSpine && !Spinning) rewards::ShowAdReward(AdType::NewSpine);
}

void UiSpine::EventNewSpine() {
    if (Spinning) return;
    // Recorded before the reset, because OnPolling ends in Onstart, which reads this value and
    // switches the video button off.
    if (GameSetting* setting = Setting()) setting->SpineAdsProcess = 1;
    // The reset's own set-up ends in the spin once it has shown the third reel.
    OnPolling();
    // Has to follow OnPolling, which clears the flag. The set-up chain reads it only about 0.6 s
    // later, so it is still in time.
    NewSpine = true;
}

int UiSpine::PrizeOf(int symbol) const {
    DataManager* data = Data();
    if (!data || !data->PlayerData) return 0;
    const auto& table = data->PlayerData->DataDefault.SpineReward;
    // A symbol outside the table is worth 0, so a table shorter than the seven symbols is never
    // read past its end.
    return symbol >= 0 && size_t(symbol) < table.size() ? table[size_t(symbol)].Coin : 0;
}

void UiSpine::ReelStopped(int symbol) {
    if (!UiSpinReward) return;
    // OnStart goes first: it stores the amount and clears the doubling mark that Onshow and the
    // buttons rely on.
    UiSpinReward->OnStart(PrizeOf(symbol));
    UiSpinReward->Onshow();
}

void UiSpine::OnApplicationQuit() {
    // A prize already on its screen is that screen's to pay.
    if (!StartSpine || (UiSpinReward && UiSpinReward->shown())) return;
    DataManager* data = Data();
    if (!data) return;
    // IntItem is the latest draw. Quitting 1 s into a spin pays the second one, made at 0.75 s, as
    // the third comes at 1.5 s.
    data->AddCoinNormal(PrizeOf(IntItem));
    StartSpine = Spinning = false;
    data->SaveAllData();
}

void UiSpine::Close() {
    // Repeats the close button's test for callers that arrive another way, such as the back key.
    // While a prize is showing, Spinning is still true and the machine stays open.
    if (Spinning) return;
    SetFading(true);
    if (EffectController* effects = Effects()) effects->DespawVictoryEffect();
    FadeThrough(
        [this] {
            UiBase::Close();
            if (UiMask) UiMask->SetEnabled(false);
            if (UiController* ui = UiController::Instance) {
                ui->CheckNotificationButton();
                ui->BackUiHome();
            }
            SetFading(false);
        },
        0.2f);
}

}  // namespace game
