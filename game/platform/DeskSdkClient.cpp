/*
 * Plays the channel SDK without a native side. Ad requests raise client events that the
 * placeholder panels listen for, and other requests are logged, some of them answered at once
 * through the receiver. Videos alone take time: StartVideo sets a countdown, Tick runs it down and
 * FinishVideo hides the panel and reports a rewarded result. The client therefore needs a Tick
 * each frame, or a video never ends.
 */
#include "game/platform/DeskSdkClient.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/platform/ADManager.h"
#include "game/platform/ChannelSdkReceiver.h"
#include "game/platform/EventManager.h"

namespace game {

namespace {
// The desk channel reports this user id on login.
constexpr const char* kDeskUid = "desk-user";

void Raise(ClientEventType type) {
    EventManager::Instance().DispatchClientEvent(type, {});
}
void Note(const std::string& what) {
    eng::Log::Info("desk sdk: " + what);
}
}  // namespace

DeskSdkClient* DeskSdkClient::Current() {
    // The base Current() builds a desk client if none is installed, so asking here may create one.
    return dynamic_cast<DeskSdkClient*>(&ChannelSdkClient::Current());
}

void DeskSdkClient::Reply(int type, const std::string& msg) {
    // Enters the receiver behind its queue and outer decoding, so the handler runs before this
    // returns. A request that replies directly has thus been answered by the time its caller
    // continues.
    ChannelSdkReceiver::Instance().Deliver(type, msg);
}

void DeskSdkClient::StartVideo(bool rewarded) {
    Note(rewarded ? "rewarded video" : "hidden video");
    rewarded_ = rewarded;
    // At least one frame, so the placeholder is seen before the result arrives.
    videoLeft_ = settings.videoSeconds > 0 ? settings.videoSeconds : 1e-6f;
    // The countdown is set before the event goes out, so a listener already sees videoPlaying() as
    // true.
    Raise(ClientEventType::ShowVideo);
}

void DeskSdkClient::Tick(float unscaledDt) {
    if (videoLeft_ <= 0) return;
    // With 2.0 seconds and frames of 0.5, the fourth Tick reaches 0 and finishes the video. The
    // check above keeps later ticks from finishing it again.
    videoLeft_ -= unscaledDt;
    if (videoLeft_ <= 0) FinishVideo();
}

void DeskSdkClient::FinishVideo() {
    // The countdown is cleared and the panel hidden before the reply, because the result handler
    // may ask for another video at once; doing either afterwards would cut that one off.
    videoLeft_ = 0;
    if (ADManager* ads = ADManager::Current()) ads->HideVideo();
    // A hidden video grants nothing, so it reports no result.
    if (rewarded_) Reply(static_cast<int>(FromAndroid::onResult), settings.resultCode);
}

void DeskSdkClient::ShowInters() {
    Note("interstitial");
    Raise(ClientEventType::ShowInter);
}

void DeskSdkClient::ShowBanner(const std::string& msg) {
    Note("banner " + msg);
    Raise(ClientEventType::ShowBanner);
}

void DeskSdkClient::HideBanner() {
    Note("hide banner");
    Raise(ClientEventType::HideBanner);
}

void DeskSdkClient::showBigNative() {
    Note("big native");
    Raise(ClientEventType::ShowBigNative);
}

void DeskSdkClient::hideBigNative() {
    // Raises no event, as ADManager listens for none that hides this panel; a close button inside
    // the panel does that.
    Note("hide big native");
}
void DeskSdkClient::checkBigNative() {
    Note("check big native");
}
void DeskSdkClient::ShowSplash() {
    Note("splash");
}

void DeskSdkClient::Login() {
    Note("login");
    // Login succeeds at once: the receiver has stored the desk uid before this returns.
    Reply(static_cast<int>(FromAndroid::LoginSuccess), kDeskUid);
}

void DeskSdkClient::Logout() {
    Note("logout");
    Reply(static_cast<int>(FromAndroid::LogOut), "");
}

void DeskSdkClient::SwitchAccount() {
    Note("switch account");
    Reply(static_cast<int>(FromAndroid::onSwitchAccount), "");
}

void DeskSdkClient::Exit() {
    Note("exit");
}
void DeskSdkClient::Openforum() {
    Note("forum");
}
void DeskSdkClient::OpenMoreGame() {
    Note("more games");
}

void DeskSdkClient::Gift(const std::string& msg) {
    Note("gift " + msg);
    // Sent as text because the receiver decodes this payload itself. It stands for one item of
    // type "gift", with the caller's message echoed back.
    nlohmann::json result = {{"propNumber", 1}, {"propType", "gift"}, {"msg", msg}};
    Reply(static_cast<int>(FromAndroid::onRedeemResult), result.dump());
}

void DeskSdkClient::queryGameData(const std::string& Url) {
    Note("query game data " + Url);
    // Nothing is fetched; the argument comes back behind a fixed desk prefix.
    Reply(static_cast<int>(FromAndroid::onResourceResult), "desk://gamedata/" + Url);
}

void DeskSdkClient::ReplyArchive(const std::string& version) {
    auto it = archives_.find(version);
    // An unknown version gets an empty archive, not an error, so a cleared one looks the same as
    // one that was never set.
    nlohmann::json result = {{"version", version},
                             {"gameArchive", it == archives_.end() ? "" : it->second}};
    Reply(static_cast<int>(FromAndroid::GameArchive), result.dump());
}

void DeskSdkClient::setGameArchive(const std::string& gameArchiveVersion,
                                   const std::string& gameArchive) {
    Note("set archive " + gameArchiveVersion);
    // Archives live in this map only and are lost with the client. Setting a version again
    // overwrites it.
    archives_[gameArchiveVersion] = gameArchive;
    // Setting and clearing answer through the same slot as reading, so the archive handler runs
    // after all three.
    ReplyArchive(gameArchiveVersion);
}

void DeskSdkClient::getGameArchive(const std::string& gameArchiveVersion) {
    Note("get archive " + gameArchiveVersion);
    ReplyArchive(gameArchiveVersion);
}

void DeskSdkClient::ClearGameArchive(const std::string& gameArchiveVersion) {
    Note("clear archive " + gameArchiveVersion);
    archives_.erase(gameArchiveVersion);
    ReplyArchive(gameArchiveVersion);
}

void DeskSdkClient::UmCustomEvent(const std::string& Event) {
    Note("event " + Event);
}
void DeskSdkClient::UmCustomEvents(const std::string& key, const std::string& value) {
    Note("event " + key + " " + value);
}
void DeskSdkClient::UmRegisterEvent(const std::string& Event) {
    Note("register event " + Event);
}

void DeskSdkClient::getBlockedWords(const std::string& words) {
    Note("blocked words " + words);
    // The desk channel knows no sensitive words.
    Reply(static_cast<int>(FromAndroid::OnSelectResult), "true false");
}

}  // namespace game
