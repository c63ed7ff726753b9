/*
 * Passes the daily screens' video requests to the GameManager's ads controller, looked up anew at
 * every call; while there is none, grants are not registered and requests do nothing.
 */
#include "game/screens/rewards/RewardAds.h"

#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"

namespace game::rewards {

namespace {
AdsController* Ads() {
    return GameManager::Instance ? GameManager::Instance->AdsController.get() : nullptr;
}
}  // namespace

void SetRewardTarget(AdType type, std::function<void()> grant, const eng::Component* owner) {
    if (AdsController* ads = Ads()) ads->SetRewardTarget(type, std::move(grant), owner);
}

void ShowAdReward(AdType type) {
    if (AdsController* ads = Ads()) ads->ShowAdReward(type);
}

bool VideoRewardIsLoaded() {
    AdsController* ads = Ads();
    // Without a controller the answer is true.
    return !ads || ads->VideoRewardIsLoaded();
}

}  // namespace game::rewards
