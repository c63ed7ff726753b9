#pragma once
#include <functional>

#include "game/data/Enums.h"

namespace eng {
class Component;
}

namespace game::rewards {

// The daily screens' rows of the rewarded-video dispatch table: `grant` runs when a video of
// `type` has been watched to the end, while `owner` lives.
void SetRewardTarget(AdType type, std::function<void()> grant, const eng::Component* owner);
// Asks for a rewarded video of `type`; its row grants.
void ShowAdReward(AdType type);
// Whether a video can be shown now; the channel always reports one as ready.
bool VideoRewardIsLoaded();

}  // namespace game::rewards
