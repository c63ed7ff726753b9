#include "game/screens/rewards/RewardAds.h"

#include "game/platform/MineSDKManager.h"

namespace game::rewards {

void ShowAdReward(AdType /*type*/, std::function<void()> grant) {
    MineSDKManager::Instance().ShowReward(std::move(grant));
}

bool VideoRewardIsLoaded() {
    return true;
}

}  // namespace game::rewards
