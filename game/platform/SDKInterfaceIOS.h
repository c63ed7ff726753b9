/*
 * Answers the availability questions with constants, so SDKManager's checks come out the same on
 * every call. Rewarded and interstitial requests go on to the native side, while a big native
 * request stops at its flag. The empty overrides complete the interface, so SDKManager can forward
 * a call without asking which client is installed.
 */
#pragma once
#include "game/platform/ChannelSdkClient.h"

namespace game {

// The second platform's client: ads forward to its native entry points, the rest does nothing.
class SDKInterfaceIOS : public ChannelSdkClient {
  public:
    bool getVideoFlag() override { return true; }
    bool getIntersFlag() override { return true; }
    bool getBigNativeFlag() override { return false; }
    bool getHiddenVideoFlag() override { return true; }
    bool isSupportExit() override { return true; }
    int requestChannelValue() override { return 0; }

    void ShowReward() override;
    void ShowInters() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void showBigNative() override {}
    void hideBigNative() override {}
    void checkBigNative() override {}
    void ShowHiddenVideo() override {}
    void ShowSplash() override {}

    // SDKManager::Login arrives here while the receiver's IsLogin is false; this body leaves that
    // flag as it is.
    void Login() override {}
    void Logout() override {}
    void SwitchAccount() override {}
    void Exit() override {}
    void Openforum() override {}
    void OpenMoreGame() override {}

    void Gift(const std::string&) override {}
    void queryGameData(const std::string&) override {}
    void setGameArchive(const std::string&, const std::string&) override {}
    void getGameArchive(const std::string&) override {}
    void ClearGameArchive(const std::string&) override {}
    void UmCustomEvent(const std::string&) override {}
    void UmCustomEvents(const std::string&, const std::string&) override {}
    void UmRegisterEvent(const std::string&) override {}
    void getBlockedWords(const std::string&) override {}
};

}  // namespace game
