#pragma once
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
}  // namespace eng

namespace game {

class UiButton;

// Three packs a day, each paid with a rewarded video: 200 coins, the free spin back, and double
// coins for the level games started today.
class UiPackDaily : public UiBase {
  public:
    eng::Ref<UiButton> ButtonCoin, ButtonSpine, ButtonX2Coin;
    eng::Ref<UiButton> ButtonCloses;
    eng::Ref<eng::GameObject> IconAdsCoin, IconAdsSpine, IconAdsX2Coin;
    eng::Ref<eng::GameObject> IconTickCOin, IconTickSpine, IconTickX2Coin;
    eng::Ref<eng::Image> imageButtonCoin, ImageButtonSpine, ImageButtonX2Coin;
    eng::Color ColorButtonDisable{0.6f, 0.6f, 0.6f, 1};
    eng::Ref<eng::RectTransform> RecButtonCoin, RecButtonSpine, RecButtonX2Coin;

  private:
    bool setup = false;
    bool ButtonCoinCanClick = false, ButtonSpineCanClick = false, ButtonX2CoinCanClick = false;

  public:
    void Awake() override;
    void Onshow() override;
    void Close() override;
    void Onstart();
    void EventButtonCoin();
    void EventButtonSpine();
    void EventButtonX2Coin();
    void EventReward(AdType type);
    void AnimationStart();
    void ButtonCoinAnimtion();
    void ButtonSpineAnimtion();
    void ButtonX2CoinAnimtion();

  private:
    // One pack's look: its tick once taken today, else its video badge and a breathing picture.
    void ShowPack(bool taken, bool& canClick, eng::GameObject* ads, eng::GameObject* tick,
                  eng::Image* picture);
    void Request(bool& canClick, AdType type);
    void PackAnimation(eng::Image* picture);
};

}  // namespace game
