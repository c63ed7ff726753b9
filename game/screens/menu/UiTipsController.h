#pragma once
#include <string>

#include "engine/object/Component.h"

namespace game {

class UiTipsController : public eng::Component {
  public:
    static inline UiTipsController* Instance = nullptr;
    float tipsTime = 0;
    void ShowTextTips(const std::string& str);
    void ShowCoinTips(const std::string& str);
};

}  // namespace game
