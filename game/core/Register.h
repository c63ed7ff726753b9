#pragma once

namespace eng {
class Application;
}

namespace game {

// Registration of the run's component types with their scene fields, each next to its classes,
// so that a program using only some of them links only those.
void RegisterCoreComponents();   // hero, gun, bullets (CoreRegistration.cpp)
void RegisterWorldComponents();  // grounds, enemies, hazards (GroundRegistration.cpp)
void RegisterDamageText();       // TextTakeDamgeEffect
void RegisterCoin();             // Coin

// The driver's `start` and `shoot` commands and the fight's members of `state`.
void RegisterFightCommands(eng::Application& app);

}  // namespace game
