#pragma once

namespace eng {
class Application;
}

namespace game {

// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();
// The loading scene ("loading", the first scene of the build, so the game scene is the second)
// with its components, and the driver's wait for it to hand over (menu/StartupRegistration.cpp).
inline constexpr const char* kLoadingScene = "loading";
void RegisterStartup(eng::Application& app);
// The settings screen and the driver's `sound` and `settings` state members
// (menu/SettingRegistration.cpp).
void RegisterSettings(eng::Application& app);
// The tutorial and its pointing hands (menu/TutorialRegistration.cpp).
void RegisterTutorial();

}  // namespace game
