/*
 * Carries a rewarded-video request through to its grant. ShowAdReward stores the type and asks the
 * facade for a video; the success callback enters EventReward, which runs the row of the stored
 * type. A screen has to fill that row through SetRewardTarget first, or the video ends with
 * nothing granted.
 */
#include "game/platform/AdsController.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/platform/Log.h"
#include "game/data/GameManager.h"
#include "game/platform/FirebaseLog.h"
#include "game/platform/MineSDKManager.h"

namespace game {

// The cast to size_t turns a negative value into a huge index, so the one comparison rejects both
// ends: Mission gets the last row, Mission + 1 gets null.
AdsController::Row* AdsController::RowOf(game::AdType type) {
    auto index = static_cast<size_t>(type);
    return index < rows_.size() ? &rows_[index] : nullptr;
}

const AdsController::Row* AdsController::RowOf(game::AdType type) const {
    auto index = static_cast<size_t>(type);
    return index < rows_.size() ? &rows_[index] : nullptr;
}

void AdsController::ShowAdReward(game::AdType type) {
    if (FirebaseLog) FirebaseLog->EventShowAdsReaward(type);
    AdType = type;
    // The handle keeps a result that arrives after this object is gone from reaching it.
    eng::Ref<AdsController> self(this);
    MineSDKManager::Instance().ShowReward([self] {
        if (self) self->EventReward();
    });
}

void AdsController::EventReward() {
    if (FirebaseLog) FirebaseLog->EventEndAds(AdType);
    Row* row = RowOf(AdType);
    if (!row || !row->Live()) return;
    // A copy: the grant may refill its own row (a screen that re-registers) while it runs.
    std::function<void()> grant = row->grant;
    grant();
}

void AdsController::ShowInterstitialAds() {
    if (FirebaseLog) FirebaseLog->EventShowInterstitialAds();
}

void AdsController::SetRewardTarget(game::AdType type, std::function<void()> grant,
                                    const eng::Component* owner) {
    Row* row = RowOf(type);
    if (!row) {
        eng::Log::Warn("AdsController: no reward row for AdType " +
                       std::to_string(static_cast<int>(type)));
        return;
    }
    row->grant = std::move(grant);
    row->owned = owner != nullptr;
    // Keeps a lifetime token, not the pointer, so Live() can tell that the owner is gone without
    // touching it. The owned flag separates a row without an owner, which stays live, from one
    // whose token is dead.
    row->owner = owner ? eng::LifetimeOf(owner) : nullptr;
}

bool AdsController::HasRewardTarget(game::AdType type) const {
    const Row* row = RowOf(type);
    return row && row->Live();
}

}  // namespace game

namespace game {

AdsController* AttachAdsController(GameManager& manager) {
    if (!manager.AdsController)
        manager.AdsController = manager.gameObject().AddComponent<AdsController>();
    return manager.AdsController.get();
}

}  // namespace game
