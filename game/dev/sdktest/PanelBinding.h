#pragma once
#include <functional>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/SDKManager.h"

// What the SDK test panels share: wiring a scene button that may be missing, and the two SDK
// layers they exercise.
namespace game::sdkpanel {

inline void Bind(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    if (button) button->AddListener(std::move(action));
}
inline ChannelSdkClient& Client() {
    return ChannelSdkClient::Current();
}
inline SDKManager& Sdk() {
    return SDKManager::Instance();
}

}  // namespace game::sdkpanel
