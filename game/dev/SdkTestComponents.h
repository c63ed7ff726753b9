#pragma once

namespace game {

// Registers the SDK test scene's panels ("sdk-test": login, ads, other methods, the log).
void RegisterSdkTestComponents();

}  // namespace game
