#pragma once
#include <string>

#include "game/data/Enums.h"

namespace game {

// The member's name ("ShowVideo"), as the event hub logs it.
inline std::string ToString(ClientEventType type) {
    return EnumName(type);
}

}  // namespace game
