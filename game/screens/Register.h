#pragma once

namespace game {

// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();
// The daily screens' component types with their scene fields (rewards/RewardsRegistration.cpp).
void RegisterRewardsComponents();

}  // namespace game
