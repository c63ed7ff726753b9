/*
 * Stores the switch as an integer preference and reads it afresh on each call.
 */
#include "game/platform/VibrationSetting.h"

#include "engine/prefs/Preferences.h"

namespace game {

bool VibrationOn() {
    return eng::Preferences::Current().GetInt(kVibrationKey, 1) != 0;
}

void SetVibrationOn(bool on) {
    eng::Preferences::Current().SetInt(kVibrationKey, on ? 1 : 0);
}

}  // namespace game
