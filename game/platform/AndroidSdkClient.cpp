/*
 * Wraps each bridge call in a catch-all, so a native failure ends as a log line instead of an
 * exception in the game. A failed Send loses its message, Query answers false and
 * requestChannelValue answers 0, so callers can't tell a failure from a real false or 0.
 */
#include "game/platform/AndroidSdkClient.h"

#include <exception>

#include "engine/platform/Log.h"

namespace game {

namespace {
// Rethrows to get at the message, since an exception_ptr can't be inspected directly. It must not
// be null; current_exception() inside a catch block meets that.
std::string Reason(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

AndroidSdkClient::AndroidSdkClient(std::unique_ptr<AndroidBridge> bridge)
    : bridge_(std::move(bridge)) {}

void AndroidSdkClient::Send(SendAndroid type, const std::string& message) {
    try {
        bridge_->Send(static_cast<int>(type), message);
    } catch (...) {
        eng::Log::Error("Android bridge: message " + std::to_string(static_cast<int>(type)) +
                        " failed: " + Reason(std::current_exception()));
    }
}

bool AndroidSdkClient::Query(const char* method) {
    try {
        return bridge_->CallBool(method);
    } catch (...) {
        eng::Log::Error(std::string("Android bridge: ") + method +
                        " failed: " + Reason(std::current_exception()));
        return false;
    }
}

int AndroidSdkClient::requestChannelValue() {
    try {
        return bridge_->CallInt("requestChannelValue");
    } catch (...) {
        eng::Log::Error("Android bridge: requestChannelValue failed: " +
                        Reason(std::current_exception()));
        return 0;
    }
}

}  // namespace game
