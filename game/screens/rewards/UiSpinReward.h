#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class UiButton;
class UiSpine;

// The lucky spin's prize: the amount counts up, a video can double it, collecting credits it and
// resets the machine.
class UiSpinReward : public UiBase {
  public:
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<UiButton> ButtonReward;
    eng::Ref<UiButton> ButtonX2Reward;
    eng::Ref<UiButton> ButtonRewardAds;
    eng::Ref<eng::Text> TextCoinReward;
    eng::Ref<eng::Text> TextButtonReward;
    int TotalReward = 0;
    eng::Ref<eng::Image> LightEffect;
    std::string Coin1, Coin2, Coin3, Coin4, Coin5, Coin6, Coin7;
    eng::Ref<eng::Image> ImageCOinIcon;
    // Layout data: the amount's shadow and the machine this prize belongs to.
    eng::Ref<eng::Text> TextCoinRewardShadow;
    eng::Ref<game::UiSpine> UiSpine;

    void Awake() override;
    void OnStart(int coinReward);
    void Onshow() override;
    void EventButtonX2Reward();
    void EventX2Reward();
    void Close() override;
    // An uncollected prize is credited when the game quits on this screen.
    void OnApplicationQuit() override;

  private:
    void Collect();
    void CountUp(int amount);
    void ShowButton(const eng::Ref<UiButton>& button, bool shown);
    bool setup_ = false;
    bool doubled_ = false;
    eng::tween::Tween lateCollect_;
};

}  // namespace game
