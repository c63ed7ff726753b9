#include "game/world/WorldRegistration.h"

namespace game {

void RegisterWorldEffects() {
    RegisterPoolComponents();
    RegisterEffectComponents();
    RegisterFlash();
}

}  // namespace game
