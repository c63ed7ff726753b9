#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

// The channel SDK as the game sees it: requests, availability queries and one handler slot per
// result. Assigning a slot replaces its previous handler; an empty slot is skipped.
class ChannelSdkClient {
  public:
    virtual ~ChannelSdkClient() = default;

    // The client of the process: the desk client unless another was installed.
    static ChannelSdkClient& Current();
    static void Install(std::unique_ptr<ChannelSdkClient> client);

    // Availability: true when an ad of that kind can be shown now.
    virtual bool getVideoFlag() = 0;
    virtual bool getIntersFlag() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual bool isSupportExit() = 0;
    virtual int requestChannelValue() = 0;

    virtual void ShowReward() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void HideBanner() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual void checkBigNative() = 0;
    virtual void ShowHiddenVideo() = 0;
    virtual void ShowSplash() = 0;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void SwitchAccount() = 0;
    virtual void Exit() = 0;
    virtual void Openforum() = 0;
    virtual void OpenMoreGame() = 0;

    virtual void Gift(const std::string& msg) = 0;
    virtual void queryGameData(const std::string& Url) = 0;
    virtual void setGameArchive(const std::string& gameArchiveVersion,
                                const std::string& gameArchive) = 0;
    virtual void getGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void ClearGameArchive(const std::string& gameArchiveVersion) = 0;
    virtual void UmCustomEvent(const std::string& Event) = 0;
    virtual void UmCustomEvents(const std::string& key, const std::string& value) = 0;
    virtual void UmRegisterEvent(const std::string& Event) = 0;
    virtual void getBlockedWords(const std::string& words) = 0;

    // The frame's unscaled time, for clients that play something out over time.
    virtual void Tick(float /*unscaledDt*/) {}

    std::function<void()> OnInitSucceeded;
    std::function<void()> OnInitFailed;
    std::function<void()> OnLoginSucceeded;
    std::function<void()> OnLoginFailed;
    std::function<void()> OnLoggedOut;
    std::function<void()> OnAccountSwitched;
    std::function<void(const std::string& code)> OnRewardVideo;
    std::function<void(int propNumber, const std::string& propType, const std::string& msg)>
        OnRedeemResult;
    std::function<void(const std::string& msg)> OnResourceResult;
    std::function<void(const std::string& msg)> OnArchiveResult;
    std::function<void(bool reqSuccess, bool isContain)> OnBlockedWordsResult;
};

// Calls a result slot if it holds a handler. A copy is called, so the handler may replace its
// own slot while it runs.
template <class F, class... Args>
void InvokeSlot(const F& slot, Args&&... args) {
    F handler = slot;
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace game
