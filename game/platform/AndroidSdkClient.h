/*
 * Translates the channel SDK interface into bridge traffic. Requests become a numbered message
 * with one string and return nothing; flags and the channel value are direct queries by method
 * name that answer at once. Results of requests come back separately, through the receiver and the
 * client's slots.
 */
#pragma once
#include <memory>

#include "game/platform/AndroidBridge.h"
#include "game/platform/ChannelSdkClient.h"

namespace game {

// Outbound message types; InitSDK, showNativeInters, setVibrator and requestChannelValue are
// named by the native side but never sent.
enum class SendAndroid : int {
    // These numbers cross the bridge as they are, so they have to match the native side. Each is
    // written out, gaps included, so that adding or removing a name shifts no other value.
    InitSDK = 0,
    Login = 1,
    ShowInters = 3,
    ShowBanner = 4,
    ShowReward = 5,
    Gift = 6,
    Exit = 8,
    ShowSplash = 11,
    queryGameData = 12,
    Openforum = 13,
    HideBanner = 14,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
    SwitchAccount = 22,
    Logout = 23,
    UmRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
    showNativeInters = 27,
    setVibrator = 28,
    requestChannelValue = 29,
    getBlockedWords = 30,
    ClearGameArchive = 31,
    ShowHiddenVideo = 32,
};

// The channel SDK of an Android build: every request is one (type, message) on the bridge.
class AndroidSdkClient : public ChannelSdkClient {
  public:
    // Takes sole ownership of the bridge. It must not be null: calls dereference it unchecked, and
    // the catch blocks only handle thrown exceptions.
    explicit AndroidSdkClient(std::unique_ptr<AndroidBridge> bridge);

    // Each call asks the native side again, as nothing is cached here. A query that throws reads
    // as false, so an ad kind then counts as unavailable. The literal is the native method's name
    // and has to stay in step with it.
    bool getVideoFlag() override { return Query("getVideoFlag"); }
    bool getIntersFlag() override { return Query("getIntersFlag"); }
    bool getBigNativeFlag() override { return Query("getBigNativeFlag"); }
    bool getHiddenVideoFlag() override { return Query("getHiddenVideoFlag"); }
    bool isSupportExit() override { return Query("isSupportExit"); }
    int requestChannelValue() override;

    void ShowReward() override { Send(SendAndroid::ShowReward); }
    void ShowInters() override { Send(SendAndroid::ShowInters); }
    void ShowBanner(const std::string& msg) override { Send(SendAndroid::ShowBanner, msg); }
    void HideBanner() override { Send(SendAndroid::HideBanner); }
    void showBigNative() override { Send(SendAndroid::showBigNative); }
    void hideBigNative() override { Send(SendAndroid::hideBigNative); }
    void checkBigNative() override { Send(SendAndroid::checkBigNative); }
    void ShowHiddenVideo() override { Send(SendAndroid::ShowHiddenVideo); }
    void ShowSplash() override { Send(SendAndroid::ShowSplash); }

    void Login() override { Send(SendAndroid::Login); }
    void Logout() override { Send(SendAndroid::Logout); }
    void SwitchAccount() override { Send(SendAndroid::SwitchAccount); }
    void Exit() override { Send(SendAndroid::Exit); }
    void Openforum() override { Send(SendAndroid::Openforum); }
    void OpenMoreGame() override { Send(SendAndroid::OpenMoreGame); }

    void Gift(const std::string& msg) override { Send(SendAndroid::Gift, msg); }
    void queryGameData(const std::string& Url) override { Send(SendAndroid::queryGameData, Url); }
    void setGameArchive(const std::string& gameArchiveVersion,
                        const std::string& gameArchive) override {
        // A message has room for one string, so both parts are joined with an underscore: version
        // "2" and archive "abc" travel as "2_abc".
        Send(SendAndroid::setGameArchive, gameArchiveVersion + "_" + gameArchive);
    }
    void getGameArchive(const std::string& gameArchiveVersion) override {
        Send(SendAndroid::getGameArchive, gameArchiveVersion);
    }
    void ClearGameArchive(const std::string& gameArchiveVersion) override {
        Send(SendAndroid::ClearGameArchive, gameArchiveVersion);
    }
    void UmCustomEvent(const std::string& Event) override {
        Send(SendAndroid::UmCustomEvent, Event);
    }
    void UmCustomEvents(const std::string& key, const std::string& value) override {
        // Shares the message type of UmCustomEvent: key "level" and value "3" go out exactly as
        // UmCustomEvent("level 3") would.
        Send(SendAndroid::UmCustomEvent, key + " " + value);
    }
    void UmRegisterEvent(const std::string& Event) override {
        Send(SendAndroid::UmRegisterEvent, Event);
    }
    void getBlockedWords(const std::string& words) override {
        Send(SendAndroid::getBlockedWords, words);
    }

  private:
    // The empty default serves requests that carry no data. This overload hides nothing from
    // callers: it is private, and failures show only in the log.
    void Send(SendAndroid type, const std::string& message = "");
    bool Query(const char* method);

    std::unique_ptr<AndroidBridge> bridge_;
};

}  // namespace game
