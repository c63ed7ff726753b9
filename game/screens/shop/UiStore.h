#pragma once
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/shop/StorePage.h"

namespace eng {
class Button;
class GameObject;
class PageScroller;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class UiButton;

// One page's group of offers.
class ParentButtonIap : public StorePage {
  public:
    std::vector<eng::Ref<eng::GameObject>> ListObject;

  protected:
    size_t ItemCount() const override { return ListObject.size(); }
    eng::GameObject* Item(size_t i) const override { return ListObject[i].get(); }
};

// One offer: a pack earned by a number of fully watched videos, up to a number of packs a day.
// Its progress lives in the preferences store under "AdsNum{id}" and "EverydayNum{id}", and the
// date that day's count belongs to under "EverydayDay{id}".
class ButtonIAP : public eng::Component {
  public:
    int ProductID = 0;
    eng::Ref<eng::Button> IAPButton;
    int AdsNum = 1;
    int EverydayNum = 0;  // 0: no cap
    eng::Ref<eng::Text> TextPrice, TextPriteSahdow, TextEverydayNum;

    void Start() override;
    void InitUI();
    void EventButtonIAP();
    void GetItem();

    int Watched() const;
    int GrantedToday() const;
    // A count kept from another date starts again at 0.
    void ResetIfNewDay();

  private:
    bool SetUp = false;
};

// The ad-reward store: coin packs and the special offers that carry the guns and costumes no
// other store sells, paid with watched videos.
class UiStore : public UiBase {
  public:
    eng::Ref<UiButton> ButtonBack;
    eng::Ref<eng::Text> TextCoin, TextCoinShadow, TextTitle, TextTitleShadow;
    eng::Ref<eng::PageScroller> Scroller;
    std::vector<eng::Ref<ParentButtonIap>> ListParentButtonIap;
    eng::Ref<eng::RectTransform> ListRec, navbarRec;
    bool ShowVipPack = false;

    // Layout data: page titles, the layout on screens that are not 16:9, the offers' words as
    // text-table keys ("{0}/{1}" progress, the daily count, the cap's tip) and the packs by
    // ProductID (coins,
    // and the GunType and PlayerType value granted, -1 for none).
    std::vector<std::string> PageTitles;
    eng::Vec2 ListRecOther;
    float NavbarOtherY = 0;
    std::string FormatProgress, FormatDaily, TextCapped;
    std::vector<int> PackCoins, PackItems;
    int VipPage = 2;

    void Onshow() override;
    void Close() override;
    void SetUpOnStart();
    void Coin(float coin);
    void OnEndDrag();
    // Opens on the special offers (the home screen's special-offers button).
    void ShowVip();

  private:
    bool setup_ = false;
};

}  // namespace game
