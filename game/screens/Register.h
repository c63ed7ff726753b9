#pragma once

namespace eng {
class Application;
}

namespace game {

// Every screen's component types with their scene fields: the folder's one registration, made of
// the parts below. Safe to call more than once.
void RegisterScreenComponents();

void RegisterNavigation();     // UiController, UiBase, UiButton, TextTabToStart, UiTutorial
void RegisterHudComponents();  // the HUD (ingame/HudRegistration.cpp)
// Home badges, map, chapter scene, end of game, exit, rate (map/FrontDoorRegistration.cpp).
void RegisterFrontDoorComponents();
void RegisterTips();  // the toast, UiTipsController (menu/UiTipsController.cpp)
// The stores, their dialogs and the ad-reward store (shop/ShopRegistration.cpp).
void RegisterShopComponents();
// The daily screens' component types with their scene fields (rewards/RewardsRegistration.cpp).
void RegisterRewardsComponents();

// The loading scene ("loading", the first scene of the build, so the game scene is the second)
// with its components, and the driver's wait for it to hand over.
inline constexpr const char* kLoadingScene = "loading";
void RegisterStartup(eng::Application& app);
// The settings screen and the driver's `sound` and `settings` state members.
void RegisterSettings(eng::Application& app);

// The revival offer, the endless item picker and the level-unlock reward
// (ingame/AfterFightRegistration.cpp).
void RegisterAfterFightComponents();
// The support-the-developer screen, UiAds (menu/UiAds.cpp).
void RegisterAdsScreen();
// The tutorial and its pointing hands (menu/TutorialRegistration.cpp).
void RegisterTutorial();

}  // namespace game
