#pragma once
#include <functional>

#include "game/data/Enums.h"

namespace game::rewards {

// The one door of the daily screens to a rewarded video: `grant` runs only when the player has
// watched it to the end.
void ShowAdReward(AdType type, std::function<void()> grant);
// Whether a video can be shown now; the channel always reports one as ready.
bool VideoRewardIsLoaded();

}  // namespace game::rewards
