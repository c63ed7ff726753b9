/*
 * Registers the world's components by calling the four part functions in turn.
 */
#include "game/world/WorldRegistration.h"

#include "game/world/Scenery.h"

namespace game {

void RegisterWorldEffects() {
    RegisterPoolComponents();
    RegisterEffectComponents();
    RegisterFlash();
    RegisterSceneryComponents();
}

}  // namespace game
