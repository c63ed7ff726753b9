#pragma once

namespace eng {
class Application;
}

namespace game {

// Puts the whole game into an application: every game component type with its scene fields,
// the resource scene, the persistent objects, the scenes ("game", the default, and "sdk-test")
// and the driver's game commands. The program's setup step (Application::Main).
void RegisterGame(eng::Application& app);

// The component types of the fight's conductor, touch input, camera and screens.
void RegisterFightComponents();
// The driver's `start` and `shoot` commands and the fight's members of `state`.
void RegisterFightCommands(eng::Application& app);

// Registration of the other parts of the fight, each next to its classes:
void RegisterCoreComponents();   // hero, gun, bullets (game/core/CoreRegistration.cpp)
void RegisterWorldComponents();  // grounds, enemies (game/world/GroundRegistration.cpp)
void RegisterHudComponents();    // the HUD (game/screens/ingame/HudRegistration.cpp)
// revival, endless items, level unlock (game/screens/ingame/AfterFightRegistration.cpp)
void RegisterAfterFightComponents();

}  // namespace game
