#pragma once
#include "game/platform/HapticKind.h"

namespace game {

// Plays one pulse of that kind on the device's haptics, with no fallback to a plain vibration.
void PlayHapticPulse(HapticKind kind);

}  // namespace game
