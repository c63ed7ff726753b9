/*
 * Passes the four ad calls to the native manager singleton without returning a result, and drops
 * the banner message, since the native banner call takes no argument.
 */
#include "game/platform/SDKInterfaceIOS.h"

#include "engine/platform/Log.h"
#include "game/platform/IOSSDKManager.h"

namespace game {

void SDKInterfaceIOS::ShowReward() {
    eng::Log::Info("IOS激励视频调用");
    IOSSDKManager::Instance().MarSdkShowVideo();
}

void SDKInterfaceIOS::ShowInters() {
    IOSSDKManager::Instance().MarSdkShowInters();
}
void SDKInterfaceIOS::ShowBanner(const std::string&) {
    IOSSDKManager::Instance().MarSdkShowBanner();
}
void SDKInterfaceIOS::HideBanner() {
    IOSSDKManager::Instance().MarSdkHiddenBanner();
}

}  // namespace game
