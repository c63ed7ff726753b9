/*
 * Sends the game's SDK requests through one scene component to whichever channel client is
 * current. Requests go out through Client(), some of them only after a flag, login or network
 * check; messages coming back belong to ChannelSdkReceiver, which Instance() brings up together
 * with the manager. The shared state is instance_, which Awake, Start and OnDestroy compare with
 * this so that a duplicate component cannot disturb the real one.
 */
#include "game/platform/SDKManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/NetworkReachability.h"
#include "game/platform/PlatformScene.h"

namespace game {

SDKManager& SDKManager::Instance() {
    if (instance_) return *instance_;
    eng::Scene& scene = PlatformScene();
    eng::GameObject* object = scene.CreateObject(kObjectName);
    scene.DontDestroyOnLoad(object);
    auto* manager = object->AddComponent<SDKManager>();
    // Set before the receiver is created, so a call back into Instance() from there would find
    // this manager and not build a second one.
    instance_ = manager;
    ChannelSdkReceiver::Instance();
    return *manager;
}

// Looked up on each call and not stored, so the manager keeps no reference to a client that has
// since been replaced.
ChannelSdkClient& SDKManager::Client() {
    return ChannelSdkClient::Current();
}

void SDKManager::Awake() {
    // A second manager destroys its whole object and leaves instance_ alone. Finding itself there
    // is fine, since Instance() assigns the same pointer.
    if (instance_ && instance_ != this) {
        gameObject().scene().Destroy(&gameObject());
        return;
    }
    instance_ = this;
}

void SDKManager::Start() {
    // A duplicate must not register: its OnDestroy returns early and would never take the
    // registration back.
    if (instance_ == this)
        EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::OnDestroy() {
    // Without this test a dying duplicate would clear the pointer to the live manager and remove
    // its listener.
    if (instance_ != this) return;
    instance_ = nullptr;
    // Asked first so that teardown does not call Instance() when there is no event manager left to
    // unregister from.
    if (EventManager::HasInstance())
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, this);
}

void SDKManager::Update(float) {
#ifdef __ANDROID__
    // The device's back key leaves through the SDK's own exit flow. (The home key never reaches
    // the application on current Android versions, so only the back key is checked.)
    if (eng::Input::GetKeyDown(eng::Key::Back)) Exit();
#endif
    // The client runs on the engine's unscaled frame time; the value passed to Update is ignored.
    Client().Tick(eng::Time::unscaledDeltaTime);
}

void SDKManager::Login() {
    // A player already logged in gets a log line only, and the client sees no second login.
    if (ChannelSdkReceiver::Instance().IsLogin) {
        eng::Log::Info("玩家已经登录");
        return;
    }
    Client().Login();
}

void SDKManager::Exit() {
    Client().Exit();
}
void SDKManager::ShowBanner(const std::string& msg) {
    Client().ShowBanner(msg);
}
void SDKManager::HidenBanner() {
    Client().HideBanner();
}
void SDKManager::ShowSplash() {
    Client().ShowSplash();
}
bool SDKManager::IsInterFlag() {
    return Client().getIntersFlag();
}

void SDKManager::ShowInters() {
    if (IsInterFlag()) Client().ShowInters();
}

bool SDKManager::IsVideoFlag() {
    return Client().getVideoFlag();
}

void SDKManager::ShowReward() {
    if (!IsVideoFlag()) return;
    // Listeners hear ReturnGame before the ad is requested, and hear nothing when the video flag
    // is false.
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame, {});
    Client().ShowReward();
}

void SDKManager::ShowHiddenVideo() {
    // The network test comes first, so offline the client is not even asked for its flag.
    if (NetworkReachable() && Client().getHiddenVideoFlag()) Client().ShowHiddenVideo();
}

void SDKManager::ShowBigNative() {
    if (Client().getBigNativeFlag()) Client().showBigNative();
}

void SDKManager::GetGift(const std::string& code) {
    Client().Gift(code);
}
void SDKManager::QueryGameDate(const std::string& url) {
    Client().queryGameData(url);
}

void SDKManager::setGameArchive(const std::string& GameArchiveVersion,
                                const std::string& gameArchive) {
    Client().setGameArchive(GameArchiveVersion, gameArchive);
}
void SDKManager::getGameArchive(const std::string& GameArchiveVersion) {
    Client().getGameArchive(GameArchiveVersion);
}
void SDKManager::ClearGameArchive(const std::string& GameArchiveVersion) {
    Client().ClearGameArchive(GameArchiveVersion);
}
void SDKManager::UmCustomEvent(const std::string& Event) {
    Client().UmCustomEvent(Event);
}
void SDKManager::UmCustomEvents(const std::string& key, const std::string& value) {
    Client().UmCustomEvents(key, value);
}

void SDKManager::getBlockedWords(const std::string& str) {
    // An empty argument is replaced: "" reaches the client as "default", while "abc" is passed on
    // unchanged.
    Client().getBlockedWords(str.empty() ? "default" : str);
}

int SDKManager::requestChannelValue() {
    return Client().requestChannelValue();
}
void SDKManager::switchAccount() {
    Client().SwitchAccount();
}
void SDKManager::Logout() {
    Client().Logout();
}

}  // namespace game
