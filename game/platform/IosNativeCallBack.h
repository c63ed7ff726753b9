#pragma once
#include <string>

#include "engine/object/Component.h"

namespace game {

// Receives the second platform's native string messages (kept across scene loads).
class IosNativeCallBack : public eng::Component {
  public:
    void LogoInCallBack(const std::string& msg);
    void LogoOutCallBack(const std::string& msg);
    void ShowVideoCallBack(const std::string& msg);
    void getVideoflag(const std::string& msg);
    void GetUID(const std::string& msg);

    void Awake() override;
};

}  // namespace game
