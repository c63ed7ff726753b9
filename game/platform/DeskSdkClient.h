#pragma once
#include <map>
#include <string>

#include "game/platform/ChannelSdkClient.h"

namespace game {

// The channel SDK of a desk run: ads are the placeholder panels of ADManager, results come back
// through the receiver as the native side's would. The driver changes the settings.
class DeskSdkClient : public ChannelSdkClient {
  public:
    struct Settings {
        bool video = true;
        bool inters = true;
        bool bigNative = true;
        bool hiddenVideo = true;
        // What a finished rewarded video reports; "1" means watched to the end.
        std::string resultCode = "1";
        // How long the video placeholder stays up, in unscaled seconds.
        float videoSeconds = 2.0f;
    };
    Settings settings;

    // The desk client of the process, or null when another client is installed.
    static DeskSdkClient* Current();

    bool getVideoFlag() override { return settings.video; }
    bool getIntersFlag() override { return settings.inters; }
    bool getBigNativeFlag() override { return settings.bigNative; }
    bool getHiddenVideoFlag() override { return settings.hiddenVideo; }
    bool isSupportExit() override { return false; }
    int requestChannelValue() override { return 0; }

    void ShowReward() override { StartVideo(true); }
    void ShowInters() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override;
    void ShowHiddenVideo() override { StartVideo(false); }
    void ShowSplash() override;

    void Login() override;
    void Logout() override;
    void SwitchAccount() override;
    void Exit() override;
    void Openforum() override;
    void OpenMoreGame() override;

    void Gift(const std::string& msg) override;
    void queryGameData(const std::string& Url) override;
    void setGameArchive(const std::string& gameArchiveVersion,
                        const std::string& gameArchive) override;
    void getGameArchive(const std::string& gameArchiveVersion) override;
    void ClearGameArchive(const std::string& gameArchiveVersion) override;
    void UmCustomEvent(const std::string& Event) override;
    void UmCustomEvents(const std::string& key, const std::string& value) override;
    void UmRegisterEvent(const std::string& Event) override;
    void getBlockedWords(const std::string& words) override;

    void Tick(float unscaledDt) override;

    bool videoPlaying() const { return videoLeft_ > 0; }

  private:
    void StartVideo(bool rewarded);
    void FinishVideo();
    void Reply(int type, const std::string& msg);
    void ReplyArchive(const std::string& version);

    float videoLeft_ = 0;
    bool rewarded_ = false;
    std::map<std::string, std::string> archives_;
};

}  // namespace game
