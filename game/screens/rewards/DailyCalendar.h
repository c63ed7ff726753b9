#pragma once
#include <optional>

#include "engine/platform/Clock.h"

namespace game {

struct PlayerDataContain;

// The calendar of the daily rewards: when a day is new, and what a new day clears.
namespace rewards {

// A new day is any change of the day of the month since the stored time, also backwards; no
// readable stored time counts as new. The same day number a whole month later is not new.
bool IsNewDay(const std::optional<eng::DateTime>& stored, const eng::DateTime& now);
// The day's flags go back to "not taken": today's reward, both spins and the three packs; a
// week whose seventh day was collected starts again at day 1.
void ResetDaily(PlayerDataContain& record);

// The check the home screen runs on arrival: before the tutorial is complete it does nothing
// here (the tutorial takes over); on the first check or a new day the daily reset runs, the
// time is stored and true is returned, so the caller opens the daily reward.
bool CheckNewDay(PlayerDataContain& record);

}  // namespace rewards
}  // namespace game
