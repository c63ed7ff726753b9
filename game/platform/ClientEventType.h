#pragma once
#include <cstdint>
#include <string>

namespace game {

// Events between the ad layer and the SDK facade; the values are part of the event contract.
enum class ClientEventType : int32_t {
    ReturnGame = 0,
    ShowBanner = 1,
    HideBanner = 2,
    ShowInter = 3,
    ShowVideo = 4,
    ShowBigNative = 5,
};

std::string ToString(ClientEventType type);

}  // namespace game
