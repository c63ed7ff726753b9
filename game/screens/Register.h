#pragma once

namespace game {

// The HUD's component types with their scene fields (ingame/HudRegistration.cpp).
void RegisterHudComponents();
// The toast, UiTipsController (menu/UiTipsController.cpp).
void RegisterTips();
// The stores, their dialogs and the ad-reward store (shop/ShopRegistration.cpp).
void RegisterShopComponents();

}  // namespace game
