/*
 * Asks the reachability service, and reports no network when there is none.
 */
#include "game/platform/NetworkReachability.h"

#include "engine/platform/Services.h"

namespace game {

bool NetworkReachable() {
    auto& reachability = eng::Services::Current().reachability;
    return reachability && reachability->IsReachable();
}

}  // namespace game
