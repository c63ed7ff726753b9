#include "game/world/WorldRegistration.h"

#include "engine/assets/FieldBinding.h"
#include "game/world/Scenery.h"

namespace game {

void RegisterWorldEffects() {
    RegisterPoolComponents();
    RegisterEffectComponents();
    RegisterFlash();
    // The cloud layers have no scene data of their own yet.
    eng::RegisterComponent<Clowds>("Clowds");
    eng::RegisterComponent<CloudLoop>("CloudLoop");
}

}  // namespace game
