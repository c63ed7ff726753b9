#pragma once
#include "game/core/Register.h"
#include "game/screens/Register.h"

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

}  // namespace game
