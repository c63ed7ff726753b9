#pragma once

namespace game {

// Every screen's component types with their scene fields: the folder's one registration, made of
// the parts below. Safe to call more than once.
void RegisterScreenComponents();

void RegisterNavigation();     // UiController, TextTabToStart, UiTutorial (Register.cpp)
void RegisterHudComponents();  // the HUD (ingame/HudRegistration.cpp)
void RegisterTips();           // the toast, UiTipsController (menu/UiTipsController.cpp)

}  // namespace game
