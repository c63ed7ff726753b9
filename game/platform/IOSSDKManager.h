#pragma once
#include "engine/object/Component.h"

namespace game {

// The second platform's native entry points; empty in this build.
class IOSSDKManager : public eng::Component {
  public:
    static constexpr const char* kObjectName = "IOSSDKManager";
    static IOSSDKManager& Instance();

    void MarSDKInit() {}
    void MarSDKLogin() {}
    void MarSDKLogOut() {}
    void MarSDKSwitchAccount() {}
    void MarSdkLogout() {}
    void MarSdkShowBanner() {}
    void MarSdkHiddenBanner() {}
    void MarSdkShowInters() {}
    void MarSdkShowVideo() {}

    void OnDestroy() override;

  private:
    static inline IOSSDKManager* instance_ = nullptr;
};

}  // namespace game
