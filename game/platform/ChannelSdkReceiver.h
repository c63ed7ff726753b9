#pragma once
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace eng {
class Scene;
}

namespace game {

// Message types the native side sends.
enum class FromAndroid : int {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    onRedeemResult = 6,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    GameArchive = 12,
    OnSelectResult = 13,
};

// The receiving object "MarReceive": turns the native side's messages into the client's
// callbacks. Found or created on first use and kept across scene loads.
class ChannelSdkReceiver : public eng::Component {
  public:
    static constexpr const char* kObjectName = "MarReceive";
    // Messages queued from other threads beyond this are dropped (and logged).
    static constexpr size_t kMaxQueued = 256;

    bool IsLogin = false;
    bool IsShowLogin = false;

    // The receiver of the platform scene, found or created.
    static ChannelSdkReceiver& Instance();
    // The receiver if one exists, else null.
    static ChannelSdkReceiver* Existing();

    // The native side's entry point: one JSON message, decoded and delivered now. A message
    // that cannot be read is logged and ignored.
    void recieveMessageFromAndroid(const std::string& data);
    // The same, telling whether the message was delivered (false with the reason otherwise).
    bool Receive(const std::string& data, std::string& whyIgnored);
    // Delivers an already decoded message by its type.
    void Deliver(int type, const std::string& msg);
    bool Deliver(int type, const std::string& msg, std::string& whyIgnored);

    // Thread-safe: queues a message for delivery on the main thread at the next frame.
    static void Post(std::string data);

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    static std::mutex& QueueLock();
    static std::deque<std::string>& Queue();
    static inline ChannelSdkReceiver* instance_ = nullptr;
};

}  // namespace game
