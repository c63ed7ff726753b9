#include "game/world/WorldRegistration.h"

namespace game {

void RegisterWorldEffects() {
    RegisterPoolComponents();
    RegisterEffectComponents();
    RegisterDamageText();
    RegisterFlash();
    RegisterCoin();
}

}  // namespace game
