#pragma once

namespace eng {
class Application;
class Driver;
}  // namespace eng

namespace game {

// The driver's `sdk` command (desk client settings and inbound messages) and the `tip` and
// `sdk` members of `state`.
void RegisterPlatformCommands(eng::Driver& driver);

// Puts the SDK layer into an application: its persistent objects live in the application's
// scene, the toast and the placeholder ad panels are laid over every scene, the SDK test scene
// is registered as "sdk-test", and the driver gets the commands above. Call it once the game's
// components are registered (RegisterPlatformComponents).
void InstallPlatform(eng::Application& app);

}  // namespace game
