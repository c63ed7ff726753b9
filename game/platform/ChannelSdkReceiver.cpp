/*
 * Brings native messages to the handlers of the current client. Other threads call Post, which
 * queues raw text under a lock; Update takes the whole queue on the next frame and passes each
 * message through Receive, which decodes it, to Deliver, which picks the slot by type. Callers
 * that already hold a decoded message enter at Deliver and skip the queue.
 */
#include "game/platform/ChannelSdkReceiver.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/InboundMessage.h"
#include "game/platform/PlatformScene.h"
#include "game/platform/SDKManager.h"

namespace game {

namespace {

// Keeps a rejected message readable in the log without flooding it.
std::string Excerpt(std::string_view data) {
    // The limit counts bytes: a message of 120 is logged whole, one of 121 as its first 120
    // followed by dots.
    constexpr size_t kShown = 120;
    if (data.size() <= kShown) return std::string(data);
    return std::string(data.substr(0, kShown)) + "...";
}

// Extends the reason in place, so the caller of Deliver gets the same text that is logged. The
// constant false lets a case log and return in one statement.
bool Ignored(const std::string& what, std::string& error) {
    error = what + ": " + error;
    eng::Log::Error("MarReceive: ignored " + error);
    return false;
}

}  // namespace

std::mutex& ChannelSdkReceiver::QueueLock() {
    // A function-local static is built on first use, so Post works before any receiver exists.
    static std::mutex lock;
    return lock;
}

std::deque<std::string>& ChannelSdkReceiver::Queue() {
    // Use the queue only with QueueLock held, as Post and Update do. It belongs to the class, so
    // waiting messages outlast a destroyed receiver.
    static std::deque<std::string> queue;
    return queue;
}

ChannelSdkReceiver* ChannelSdkReceiver::Existing() {
    return instance_;
}

ChannelSdkReceiver& ChannelSdkReceiver::Instance() {
    // Only one receiver may ever exist, whoever asks first.
    static std::mutex creation;
    std::lock_guard<std::mutex> guard(creation);
    if (instance_) return *instance_;
    eng::Scene& scene = PlatformScene();
    // An object or component already in the platform scene is reused before a new one is made.
    eng::GameObject* object = scene.Find(kObjectName);
    if (!object) object = scene.CreateObject(kObjectName);
    auto* receiver = object->GetComponent<ChannelSdkReceiver>();
    if (!receiver) receiver = object->AddComponent<ChannelSdkReceiver>();
    // Set here as well as in Awake, so the next caller finds it whether or not Awake has run yet.
    instance_ = receiver;
    scene.DontDestroyOnLoad(object);
    return *receiver;
}

void ChannelSdkReceiver::Awake() {
    // The first receiver to wake keeps the place; a later one doesn't displace it.
    if (!instance_) instance_ = this;
}

void ChannelSdkReceiver::OnDestroy() {
    // Only the registered receiver clears the pointer, so destroying a duplicate leaves the real
    // one reachable.
    if (instance_ == this) instance_ = nullptr;
}

void ChannelSdkReceiver::Post(std::string data) {
    std::lock_guard<std::mutex> guard(QueueLock());
    auto& queue = Queue();
    // A full queue refuses the newcomer and keeps the older messages: with 256 waiting, the 257th
    // is dropped.
    if (queue.size() >= kMaxQueued) {
        eng::Log::Error("MarReceive: inbound queue full, message dropped");
        return;
    }
    queue.push_back(std::move(data));
}

void ChannelSdkReceiver::Update(float) {
    std::unique_lock<std::mutex> guard(QueueLock());
    // Most frames bring nothing, and even an empty deque allocates: make one only for messages.
    if (Queue().empty()) return;
    std::deque<std::string> batch;
    batch.swap(Queue());
    // Unlock before delivering: a handler may call Post, which takes this same non-recursive mutex
    // and would deadlock. What it posts lands in the emptied queue and waits for the next Update.
    guard.unlock();
    for (const std::string& data : batch)
        recieveMessageFromAndroid(data);
}

void ChannelSdkReceiver::recieveMessageFromAndroid(const std::string& data) {
    std::string whyIgnored;
    Receive(data, whyIgnored);
}

bool ChannelSdkReceiver::Receive(const std::string& data, std::string& whyIgnored) {
    auto message = DecodeInbound(data, whyIgnored);
    if (!message) {
        eng::Log::Error("MarReceive: ignored inbound message (" + whyIgnored +
                        "): " + Excerpt(data));
        return false;
    }
    return Deliver(message->type, message->msg, whyIgnored);
}

void ChannelSdkReceiver::Deliver(int type, const std::string& msg) {
    std::string whyIgnored;
    Deliver(type, msg, whyIgnored);
}

// Looks up the client for each message, so a result goes to whichever one is installed now. Only a
// payload that can't be decoded gives false; an empty slot or an unknown type still counts as
// delivered.
bool ChannelSdkReceiver::Deliver(int type, const std::string& msg, std::string& error) {
    ChannelSdkClient& client = ChannelSdkClient::Current();
    switch (static_cast<FromAndroid>(type)) {
        case FromAndroid::InitSDKSuccessful:
            InvokeSlot(client.OnInitSucceeded);
            break;
        case FromAndroid::InitSDKFail:
            InvokeSlot(client.OnInitFailed);
            break;
        case FromAndroid::LoginSuccess:
            // The handler runs before the login flag and uid are stored, so it must not rely on
            // either.
            InvokeSlot(client.OnLoginSucceeded);
            IsLogin = true;
            SDKManager::Instance().SetUid(msg);
            eng::Log::Info("uid为" + msg);
            break;
        case FromAndroid::LoginFail:
            InvokeSlot(client.OnLoginFailed);
            break;
        case FromAndroid::onRedeemResult:
            // The payload is itself encoded, so it is decoded a second time here, after the outer
            // message.
            if (auto r = DecodeRedeemResult(msg, error))
                InvokeSlot(client.OnRedeemResult, r->propNumber, r->propType, r->msg);
            else
                return Ignored("redeem result", error);
            break;
        case FromAndroid::onResult:
            InvokeSlot(client.OnRewardVideo, msg);
            break;
        case FromAndroid::onResourceResult:
            InvokeSlot(client.OnResourceResult, msg);
            break;
        case FromAndroid::LogOut:
            InvokeSlot(client.OnLoggedOut);
            break;
        case FromAndroid::onSwitchAccount:
            InvokeSlot(client.OnAccountSwitched);
            break;
        case FromAndroid::GameArchive:
            InvokeSlot(client.OnArchiveResult, msg);
            break;
        case FromAndroid::OnSelectResult:
            if (auto r = DecodeBlockedWords(msg, error))
                InvokeSlot(client.OnBlockedWordsResult, r->reqSuccess, r->isContain);
            else
                return Ignored("blocked-words result", error);
            break;
        default:
            break;  // Exit (4), 11 and unknown types mean nothing to the game
    }
    return true;
}

}  // namespace game
