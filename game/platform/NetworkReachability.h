#pragma once

namespace game {

// True when the device has a network, through carrier data or a local network.
bool NetworkReachable();

}  // namespace game
