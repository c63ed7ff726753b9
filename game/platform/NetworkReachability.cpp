#include "game/platform/NetworkReachability.h"

namespace game {

bool NetworkReachable() {
    return true;
}

}  // namespace game
