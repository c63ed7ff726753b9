/*
 * Shows the week's rewards and hands out the current one. Onshow fades in, slides the tiles in
 * with AnimationStart and lets LoadData find the day on offer from the stored states;
 * EventButtonReward then gives the gun or the coins, saves the day and closes. Coins are not
 * credited on the press but held in pendingCoins_ until the burst's last coin asks for them
 * through Coin::DailyRewardTotal, or until CreditPending pays them on show, pause, quit or
 * destruction. Both ways clear the sum, so it is not paid twice.
 */
#include "game/screens/rewards/UIDailyReward.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiCoordinates.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Coin.h"
#include "game/core/GamePlayController.h"
#include "game/data/DataManager.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/rewards/RewardsCommon.h"
#include "game/world/EffectController.h"

namespace game {

using namespace eng::tween;

namespace {

constexpr int kDays = 7;
// Tile positions count from 0, so day 2 is 1 and day 7 is 6.
constexpr int kGunDay2 = 1, kGunDay7 = 6;
// Where the tiles rest: three rows, the seventh day alone on the last.
constexpr float kTileX[kDays] = {-334, -110, 115, -334, -110, 115, 337};
constexpr float kTileY[kDays] = {150, 150, 150, -66, -66, -66, 40};
// Right of the largest resting x, 337, so the tiles enter from the right.
constexpr float kOffScreenX = 1000;

EffectController* Effects() {
    GamePlayController* play = GamePlayController::Instance;
    return play ? play->EffectController.get() : nullptr;
}

}  // namespace

void UIDailyReward::Awake() {
    // The home burst's last coin asks here what the collected day pays.
    Coin::DailyRewardTotal = [this] {
        int coins = pendingCoins_;
        pendingCoins_ = 0;
        return coins;
    };
}

void UIDailyReward::OnDestroy() {
    CreditPending();
    // The callback holds `this`, so it must not outlive the screen.
    Coin::DailyRewardTotal = nullptr;
}

void UIDailyReward::OnApplicationPause(bool paused) {
    if (paused) CreditPending();
}

void UIDailyReward::OnApplicationQuit() {
    CreditPending();
}

void UIDailyReward::CreditPending() {
    if (pendingCoins_ == 0) return;
    DataManager* data = Data();
    // Without data the sum stays pending for a later call.
    if (!data) return;
    data->AddCoinNormal(pendingCoins_);
    pendingCoins_ = 0;
    // The pause or quit save may already have run: these coins must reach storage too.
    data->SaveAllData();
}

std::vector<eng::RectTransform*> UIDailyReward::Tiles() const {
    return {day1.get(), day2.get(), day3.get(), day4.get(), day5.get(), day6.get(), day7.get()};
}

void UIDailyReward::SetLabel(const std::string& text) {
    if (TextButtonReward) TextButtonReward->text = text;
    if (TextButtonRewardShadow) TextButtonRewardShadow->text = text;
}

void UIDailyReward::SetTile(int index, bool current) {
    if (index < 0 || size_t(index) >= ImageDaily.size() || !ImageDaily[size_t(index)]) return;
    eng::Image& tile = *ImageDaily[size_t(index)];
    bool seventh = index == kDays - 1;
    tile.sprite = current ? (seventh ? Day7On : NormalDayOn) : (seventh ? Day7Off : NormalDayOff);
    tile.SetNativeSize();
}

void UIDailyReward::Onshow() {
    // Coins of an earlier burst that never landed are paid before anything else.
    CreditPending();
    SetFading(true);
    if (ButtonReward) rewards::Breathe(ButtonReward->transform(), 1, 1.1f, *this);
    if (UiMask) UiMask->SetEnabled(true);
    GamePlayController* play = GamePlayController::Instance;
    if (EffectController* effects = Effects())
        effects->EventEffectVictory(play ? play->CameraTf.get() : nullptr);

    for (auto& mark : ListReward)
        if (mark) mark->SetActive(false);
    DataManager* data = Data();
    bool taken = data && data->Data().GameSetting.DailyReaward;
    SetLabel(eng::TextTable::Get(taken ? TextClose : TextCollect));
    // The screen can be shown again and again; the handler is attached the first time.
    if (!setup_) {
        setup_ = true;
        if (ButtonReward) ButtonReward->SetUpEvent([this] { EventButtonReward(); });
    }
    FadeThrough(
        [this] {
            AnimationStart();
            if (ImageMask) ImageMask->color = {0, 0, 0, 0.95f};
            LoadData();
            SetFading(false);
        },
        0.1f);
    MineSDKManager::Instance().ShowBanner("0");
    MineSDKManager::Instance().ShowInters();
}

void UIDailyReward::AnimationStart() {
    rewards::PlaySpin();
    std::vector<eng::RectTransform*> tiles = Tiles();
    for (int i = 0; i < kDays; ++i)
        if (tiles[size_t(i)]) tiles[size_t(i)]->anchoredPosition = {kOffScreenX, kTileY[i]};
    // Hidden until the sequence ends, 7 x 0.1 = 0.7 s with all tiles present, so the reward cannot
    // be taken while tiles still move.
    if (ButtonReward) ButtonReward->gameObject().SetActive(false);
    Sequence entrance = NewSequence(&gameObject());
    for (int i = 0; i < kDays; ++i)
        if (tiles[size_t(i)]) entrance.Append(AnchorPosX(*tiles[size_t(i)], kTileX[i], 0.1f));
    entrance.AppendCallback([this] {
        if (ButtonReward) ButtonReward->gameObject().SetActive(true);
    });
}

void UIDailyReward::LoadData() {
    // Called ahead of the data check, so the base class's show step runs even when there is no
    // player data.
    UiBase::Onshow();
    DataManager* data = Data();
    if (!data || !data->PlayerData) return;
    const auto& days = data->Data().DailyReward.ListDalyReward;
    const auto& table = data->PlayerData->DataDefault.DailyReward.ListDalyReward;
    for (size_t i = 0; i < ListTextReward.size() && i < table.size(); ++i)
        if (ListTextReward[i]) ListTextReward[i]->text = Words(table[i].Description);
    // Clears the highlight of an earlier visit; the branches below light one tile.
    for (int i = 0; i < kDays; ++i)
        SetTile(i, false);
    auto coinsOf = [&table](int day) {
        return size_t(day) < table.size() ? table[size_t(day)].TotalCoinReward : 0;
    };
    // A day counts as collected only when it says so: any other stored state is still on offer.
    auto collected = [&days](int day) {
        return size_t(day) < days.size() && days[size_t(day)].State == RewardState::Rewarded;
    };
    // The marks were switched off in Onshow, so day 1 returns without touching them.
    if (!collected(0)) {
        Index = 0;
        Daily = game::Daily::Day1;
        SetTile(0, true);
        TotalReward = coinsOf(0);
        return;
    }
    int next = 1;
    // With days 1 to 3 collected, `next` stops at 3, the position of day 4: marks 0 to 2 go on and
    // TotalReward is day 4's.
    while (next < kDays && collected(next))
        ++next;
    if (next == kDays) {
        for (auto& mark : ListReward)
            if (mark) mark->SetActive(true);
        Index = kDays - 1;
        SetTile(Index, true);
        return;
    }
    // The position is the day: a stored day number out of its range cannot move the offer.
    Index = next;
    Daily = game::Daily(next);
    TotalReward = coinsOf(next);
    for (int i = 0; i < next && size_t(i) < ListReward.size(); ++i)
        if (ListReward[size_t(i)]) ListReward[size_t(i)]->SetActive(true);
    // If today's reward is taken, the highlight goes back to the day just collected, 2 instead of
    // 3 in that example. Index can be moved because EventButtonReward closes before reading it.
    if (data->Data().GameSetting.DailyReaward) Index -= 1;
    SetTile(Index, true);
}

void UIDailyReward::EventButtonReward() {
    DataManager* data = Data();
    if (!data) return;
    GameSetting& setting = data->Data().GameSetting;
    if (setting.DailyReaward) {
        Close();
        return;
    }
    if (Index == kGunDay2) {
        data->SaveCurrentGun(GunType::M4A1, int(GunType::M4A1));
    } else if (Index == kGunDay7) {
        data->SaveCurrentGun(GunType::SN01, int(GunType::SN01));
    } else {
        // Added rather than assigned, so that a sum still in flight is not lost. If no coin can be
        // spawned, it waits for CreditPending.
        pendingCoins_ += TotalReward;
        GamePlayController* play = GamePlayController::Instance;
        if (play && ButtonReward && play->Cam)
            play->SpawCoin(eng::UiToWorldPosition(*play->Cam, ButtonReward->gameObject()), 0.5f);
    }
    data->SaveDailyReward(Index);
    Close();
    // From here on a press during the fade leads to Close and not to a second reward.
    setting.DailyReaward = true;
}

void UIDailyReward::Close() {
    SetFading(true);
    if (EffectController* effects = Effects()) effects->DespawVictoryEffect();
    FadeThrough(
        [this] {
            // The qualified call runs the base class's Close; an unqualified one would start this
            // fade again.
            UiBase::Close();
            if (UiMask) UiMask->SetEnabled(false);
            if (UiController* ui = UiController::Instance) ui->BackUiHome();
            SetFading(false);
        },
        0.2f);
}

}  // namespace game
