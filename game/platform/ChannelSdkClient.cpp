/*
 * Keeps the process's one client in a lazily built slot; Install destroys the previous client, so
 * references obtained from Current() must not be held across it.
 */
#include "game/platform/ChannelSdkClient.h"

#include "game/platform/DeskSdkClient.h"

namespace game {

namespace {
std::unique_ptr<ChannelSdkClient>& Slot() {
    static std::unique_ptr<ChannelSdkClient> client;
    return client;
}
}  // namespace

ChannelSdkClient& ChannelSdkClient::Current() {
    auto& client = Slot();
    if (!client) client = std::make_unique<DeskSdkClient>();
    return *client;
}

void ChannelSdkClient::Install(std::unique_ptr<ChannelSdkClient> client) {
    Slot() = std::move(client);
}

}  // namespace game
