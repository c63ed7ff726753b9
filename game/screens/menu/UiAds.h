#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;

// "Support the developer": a thank-you before an advertisement. In reward mode Continue plays
// the rewarded video of the AdType given to OpenReward; once it is watched the screen comes back
// with a short processing animation and then grants through the ad controller. In interstitial
// mode Continue shows the interstitial.
class UiAds : public UiBase {
  public:
    eng::Ref<UiButton> ButtonContinue, ButtonRate;
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::Transform> MainPanel;
    bool Reward = false;
    bool Viewaded = false;
    std::vector<eng::Ref<eng::Transform>> ListImageAnimation;
    eng::Ref<eng::GameObject> AnimationList;
    int CountAnimation = 0;
    bool InterstitialAds = false;
    eng::Ref<eng::Text> TextDes;
    // The two texts (the layout's data).
    std::string desAdsReward, DesAdnormal;

    // Opens in reward mode for a video of `type`, or in interstitial mode.
    void OpenReward(AdType type);
    void OpenInterstitial();

    void Onshow() override;
    void EventContinue();
    void EventRate();

  private:
    void Layout();
    void Processing();
    void Pulse(size_t index);
    AdType type_ = AdType::NewSpine;
    bool setup_ = false;
};

// The text without its <color=...> and </color> tags: a text draws in one colour.
std::string WithoutColorTags(const std::string& text);

}  // namespace game
