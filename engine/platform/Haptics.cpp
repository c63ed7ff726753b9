/*
 * Turns each haptic pulse into one info line of the log.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include "engine/platform/Log.h"

namespace eng {

void LoggingHaptics::Pulse(std::string_view kind) {
    Log::Info("Shock(" + std::string(kind) + ")");
}

}  // namespace eng
