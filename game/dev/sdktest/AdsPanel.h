#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
}

namespace game {

class AdsPanel : public eng::Component {
  public:
    eng::Ref<eng::Button> ShowBannerAD;
    eng::Ref<eng::Button> HideBannerAD;
    eng::Ref<eng::Button> GetInterFlag;
    eng::Ref<eng::Button> ShowInterAD;
    eng::Ref<eng::Button> GetRewardADFlag;
    eng::Ref<eng::Button> ShowRewardAD;
    eng::Ref<eng::Button> GetBigNativeAD;
    eng::Ref<eng::Button> ShowBigNativeAD;

    // Binds the buttons once, as soon as the panel wakes, so even a click in its first frame
    // counts.
    void Awake() override;
};

}  // namespace game
