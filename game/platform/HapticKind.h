#pragma once
#include <string>

namespace game {

// The haptic pulse kinds the game asks for.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    None,
};

std::string ToString(HapticKind kind);

}  // namespace game
