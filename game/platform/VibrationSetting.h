#pragma once

namespace game {

// The "Vibration" preferences key: 1 on, 0 off. It is not part of the record.
inline constexpr const char* kVibrationKey = "Vibration";

// On unless the store holds 0: an absent key, and a value the game never writes (7, "on"),
// read as the default, on.
bool VibrationOn();
void SetVibrationOn(bool on);

}  // namespace game
