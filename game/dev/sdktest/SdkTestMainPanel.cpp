/*
 * Installs the default login, start-up, reward and redeem handlers of the test scene, which report
 * each result as a line.
 */
#include "game/dev/sdktest/SdkTestMainPanel.h"

#include "game/dev/sdktest/SdkTestLog.h"
#include "game/platform/ChannelSdkClient.h"

namespace game {

void SdkTestMainPanel::Awake() {
    ChannelSdkClient& c = ChannelSdkClient::Current();
    c.OnLoginSucceeded = [] { SdkTestLine("登录成功！"); };
    c.OnLoginFailed = [] { SdkTestLine("登录失败！"); };
    c.OnInitSucceeded = [] { SdkTestLine("sdk初始化成功"); };
    c.OnInitFailed = [] { SdkTestLine("sdk初始化失败"); };
    // The reward button in AdsPanel assigns this same slot again on every click.
    c.OnRewardVideo = [](const std::string& code) {
        SdkTestLine(code == "1" ? "激励视频播放成功" : "激励视频播放失败");
    };
    // Only propNumber 1 is reported as delivered; the two texts are ignored.
    c.OnRedeemResult = [](int propNumber, const std::string&, const std::string&) {
        SdkTestLine(propNumber == 1 ? "道具下放成功" : "道具下放失败");
    };
}

}  // namespace game
