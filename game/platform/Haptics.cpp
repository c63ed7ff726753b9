/*
 * Passes a pulse kind by name to the haptics service, or does nothing without one.
 */
#include "game/platform/Haptics.h"

#include "engine/platform/Services.h"

namespace game {

void PlayHapticPulse(HapticKind kind) {
    if (auto& haptics = eng::Services::Current().haptics) haptics->Pulse(ToString(kind));
}

}  // namespace game
