/*
 * Registers the component types of the SDK test scene under string names and ties their references
 * to members by name. Each call gives the type's name and then, through chained Field calls, a
 * name and a pointer to the member it stands for. The pointers are checked by the compiler, but
 * the strings are not, so a renamed member leaves its string as it was until that is changed too.
 */
#include "game/dev/SdkTestComponents.h"

#include "engine/assets/FieldBinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/dev/sdktest/AdsPanel.h"
#include "game/dev/sdktest/CanvasManager.h"
#include "game/dev/sdktest/LoginPanel.h"
#include "game/dev/sdktest/OtherPanel.h"
#include "game/dev/sdktest/SdkTestLog.h"
#include "game/dev/sdktest/SdkTestMainPanel.h"

namespace game {

void RegisterSdkTestComponents() {
    using eng::RegisterComponent;
    // GamePanel is a list of panels, while the other fields are single references. LoginPanel and
    // AdsPanel here are game object members of CanvasManager, not the component classes of the
    // same names registered below.
    RegisterComponent<CanvasManager>("CanvasManager")
        .Field("GamePanel", &CanvasManager::GamePanel)
        .Field("LoginButton", &CanvasManager::LoginButton)
        .Field("AdsButton", &CanvasManager::AdsButton)
        .Field("OtherMethodsButton", &CanvasManager::OtherMethodsButton)
        .Field("LoginPanel", &CanvasManager::LoginPanel)
        .Field("AdsPanel", &CanvasManager::AdsPanel)
        .Field("OtherMethodsPanel", &CanvasManager::OtherMethodsPanel);
    RegisterComponent<LoginPanel>("LoginPanel")
        .Field("LoginButton", &LoginPanel::LoginButton)
        .Field("LogoutButton", &LoginPanel::LogoutButton)
        .Field("SwitchAccountButton", &LoginPanel::SwitchAccountButton);
    RegisterComponent<AdsPanel>("AdsPanel")
        .Field("ShowBannerAD", &AdsPanel::ShowBannerAD)
        .Field("HideBannerAD", &AdsPanel::HideBannerAD)
        .Field("GetInterFlag", &AdsPanel::GetInterFlag)
        .Field("ShowInterAD", &AdsPanel::ShowInterAD)
        .Field("GetRewardADFlag", &AdsPanel::GetRewardADFlag)
        .Field("ShowRewardAD", &AdsPanel::ShowRewardAD)
        .Field("GetBigNativeAD", &AdsPanel::GetBigNativeAD)
        .Field("ShowBigNativeAD", &AdsPanel::ShowBigNativeAD);
    // These field names start with a lower-case letter where the members do, so the mixed case is
    // deliberate to keep.
    RegisterComponent<OtherPanel>("OtherPanel")
        .Field("getQueryGameDateURL", &OtherPanel::getQueryGameDateURL)
        .Field("setGameArchive", &OtherPanel::setGameArchive)
        .Field("getGameArchive", &OtherPanel::getGameArchive)
        .Field("clearGameArchive", &OtherPanel::clearGameArchive)
        .Field("UmCustomEvent", &OtherPanel::UmCustomEvent)
        .Field("UmCustomEvents", &OtherPanel::UmCustomEvents)
        .Field("getBlockedWords", &OtherPanel::getBlockedWords)
        .Field("requestChannelValue", &OtherPanel::requestChannelValue);
    // This type and SdkTestMainPanel are registered by name alone, with no fields to bind.
    RegisterComponent<TestCompression>("TestCompression");
    RegisterComponent<SdkTestMainPanel>("SdkTestMainPanel");
    RegisterComponent<SdkTestLog>("SdkTestLog").Field("Lines", &SdkTestLog::Lines);
}

}  // namespace game
