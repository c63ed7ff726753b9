#pragma once

namespace eng {
class Application;
}

namespace game {

// Every component type of the run with its scene fields but the conductor's (whose fields name
// the screens, so the wiring binds them): the folder's one registration, made of
// the parts below (each next to its classes, so a test or program using only some of them links
// only those). Safe to call more than once.
void RegisterCoreComponents();

void RegisterRunControllers();  // the conductor, touch input, camera, sound (CoreRegistration.cpp)
void RegisterHeroComponents();  // hero, gun, bullets (CoreRegistration.cpp)
void RegisterGroundComponents();  // grounds, enemies, hazards (GroundRegistration.cpp)
void RegisterHazardComponents();  // turrets, cars, gears, clouds, sky (HazardRegistration.cpp)
void RegisterDamageText();        // TextTakeDamgeEffect
void RegisterCoin();              // Coin

// The driver's `start` and `shoot` commands and the fight's members of `state`.
void RegisterFightCommands(eng::Application& app);

}  // namespace game
