#pragma once

namespace game {

// Registers the scene components of the channel SDK layer (the ad managers, the event log, the
// rewarded-ad controller, the iOS callback).
void RegisterPlatformComponents();

}  // namespace game
