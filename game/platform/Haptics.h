#pragma once
#include <functional>

#include "game/platform/HapticKind.h"

namespace game {

// Plays one pulse of that kind on the device, with no fallback to a plain vibration.
void PlayHapticPulse(HapticKind kind);

// What plays the pulses: the device's haptics unless another player is put in place (tests).
using HapticPlayer = std::function<void(HapticKind)>;
void SetHapticPlayer(HapticPlayer player);

}  // namespace game
