#pragma once

namespace game {

// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The revival offer, the endless item picker and the level-unlock reward
// (ingame/AfterFightRegistration.cpp).
void RegisterAfterFightComponents();
// The support-the-developer screen, UiAds (menu/UiAds.cpp).
void RegisterAdsScreen();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();

}  // namespace game
