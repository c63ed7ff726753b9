/*
 * Gives game code one place to ask for ads and vibration. Ad requests are forwarded to SDKManager,
 * while pulses go to PlayHapticPulse if the vibration setting is on. A rewarded video also needs a
 * result path: ShowReward installs a handler in the current ChannelSdkClient, and the platform
 * callbacks invoke it later with a result code.
 */
#include "game/platform/MineSDKManager.h"

#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/TextTable.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/Haptics.h"
#include "game/platform/SDKManager.h"
#include "game/platform/TipsToast.h"
#include "game/platform/VibrationSetting.h"

namespace game {

// These names are what PlayHapticPulse passes to the haptics service, so changing one changes what
// the service receives.
std::string ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "Selection";
        case HapticKind::Success:
            return "Success";
        case HapticKind::Warning:
            return "Warning";
        case HapticKind::Failure:
            return "Failure";
        case HapticKind::LightImpact:
            return "LightImpact";
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::HeavyImpact:
            return "HeavyImpact";
        case HapticKind::None:
            return "None";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

MineSDKManager& MineSDKManager::Instance() {
    static MineSDKManager instance;
    return instance;
}

void MineSDKManager::Shock(HapticKind kind) {
    if (!VibrationOn()) return;
    eng::Log::Info("震动" + ToString(kind));
    PlayHapticPulse(kind);
}

void MineSDKManager::ShowReward(std::function<void()> action) {
    ChannelSdkClient& client = ChannelSdkClient::Current();
    // With no video available the request ends here: the action is dropped, the previous handler
    // stays, and the player sees a tip if the toast exists.
    if (!client.getVideoFlag()) {
        if (TipsToast::Instance)
            TipsToast::Instance->ShowTextTips(eng::TextTable::Get("Ads.NoAds"));
        eng::Log::Info("暂无广告提示");
        return;
    }
    // The one reward handler stays installed until the next request replaces it.
    client.OnRewardVideo = [action = std::move(action)](const std::string& code) {
        // The action may be null, as in the driver's "sdk show video", so it is tested before the
        // call.
        if (code == "1" && action) action();
    };
    // Requested after the handler is in place, so even a result delivered during this call reaches
    // the new action.
    SDKManager::Instance().ShowReward();
}

void MineSDKManager::ShowInters() {
    SDKManager::Instance().ShowInters();
}
void MineSDKManager::ShowBanner(const std::string& id) {
    SDKManager::Instance().ShowBanner(id);
}
void MineSDKManager::HidenBanner() {
    SDKManager::Instance().HidenBanner();
}
void MineSDKManager::ShowBigNative() {
    SDKManager::Instance().ShowBigNative();
}

void MineSDKManager::ShowHiddenVideo(std::function<void()>) {
    SDKManager::Instance().ShowHiddenVideo();
    eng::Log::Info("特殊激励视频播放");
}

void MineSDKManager::ShowSplash() {
    SDKManager::Instance().ShowSplash();
}

}  // namespace game
