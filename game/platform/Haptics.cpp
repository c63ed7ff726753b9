#include "game/platform/Haptics.h"

namespace game {

namespace {
HapticPlayer& Player() {
    static HapticPlayer player;
    return player;
}
}  // namespace

void PlayHapticPulse(HapticKind kind) {
    if (Player()) Player()(kind);
}

void SetHapticPlayer(HapticPlayer player) {
    Player() = std::move(player);
}

}  // namespace game
