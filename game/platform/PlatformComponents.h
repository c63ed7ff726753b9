#pragma once

namespace game {

// Registers the scene components of the channel SDK layer, the toast and the SDK test scene.
void RegisterPlatformComponents();

}  // namespace game
