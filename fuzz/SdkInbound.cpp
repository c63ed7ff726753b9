// Feeds arbitrary text to the receiver exactly as the native side's messages arrive.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/PlatformScene.h"

namespace {

game::ChannelSdkReceiver& Receiver() {
    static eng::Scene* scene = [] {
        // Rejections are logged; thousands a second would only slow the search down.
        eng::Log::sink = [](eng::Log::Level, const std::string&) {};
        auto* s = new eng::Scene();
        game::SetPlatformScene(s);
        // Every slot holds a handler, so each decoded result is handed on.
        auto& client = game::ChannelSdkClient::Current();
        client.OnInitSucceeded = client.OnInitFailed = client.OnLoginSucceeded =
            client.OnLoginFailed = client.OnLoggedOut = client.OnAccountSwitched = [] {};
        client.OnRewardVideo = client.OnResourceResult =
            client.OnArchiveResult = [](const std::string&) {};
        client.OnRedeemResult = [](int, const std::string&, const std::string&) {};
        client.OnBlockedWordsResult = [](bool, bool) {};
        return s;
    }();
    (void)scene;
    return game::ChannelSdkReceiver::Instance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Receiver().recieveMessageFromAndroid(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
