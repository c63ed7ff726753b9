#pragma once

namespace eng {
class Application;
}

namespace game {

// The loading scene ("loading", the first scene of the build, so the game scene is the second)
// with its components, and the driver's wait for it to hand over.
inline constexpr const char* kLoadingScene = "loading";
void RegisterStartup(eng::Application& app);
// The settings screen and the driver's `sound` and `settings` state members.
void RegisterSettings(eng::Application& app);


// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The revival offer, the endless item picker and the level-unlock reward
// (ingame/AfterFightRegistration.cpp).
void RegisterAfterFightComponents();
// The support-the-developer screen, UiAds (menu/UiAds.cpp).
void RegisterAdsScreen();
// Home badges, map, chapter scene, end of game, exit, rate (map/FrontDoorRegistration.cpp).
void RegisterFrontDoorComponents();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();
// The stores, their dialogs and the ad-reward store (shop/ShopRegistration.cpp).
void RegisterShopComponents();

}  // namespace game
