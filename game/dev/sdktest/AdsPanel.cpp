/*
 * Wires the ad test buttons to the SDK: show and hide calls go through SDKManager, while the
 * availability flags are asked of the channel client directly.
 */
#include "game/dev/sdktest/AdsPanel.h"

#include <functional>

#include "engine/ui/Button.h"
#include "game/dev/sdktest/PanelBinding.h"
#include "game/dev/sdktest/SdkTestLog.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/SDKManager.h"

namespace game {

using namespace sdkpanel;

void AdsPanel::Awake() {
    Bind(ShowBannerAD, [] { Sdk().ShowBanner("0"); });
    Bind(HideBannerAD, [] { Sdk().HidenBanner(); });
    Bind(GetInterFlag, [] { Client().getIntersFlag(); });
    Bind(ShowInterAD, [] { Sdk().ShowInters(); });
    Bind(GetRewardADFlag, [] { Client().getVideoFlag(); });
    Bind(ShowRewardAD, [] {
        // Set before the ad is requested, so a prompt answer finds it. It replaces any earlier
        // reward handler; only code "1" counts as success.
        Client().OnRewardVideo = [](const std::string& code) {
            SdkTestLine(code == "1" ? "激励视频播放成功" : "激励视频播放失败");
        };
        Sdk().ShowReward();
    });
    Bind(GetBigNativeAD, [] { Client().getBigNativeFlag(); });
    Bind(ShowBigNativeAD, [] { Sdk().ShowBigNative(); });
}

}  // namespace game
