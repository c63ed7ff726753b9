#pragma once

namespace game {

// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();

}  // namespace game
