#pragma once
#include <string>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class PageScroller;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

class StoreButton;
class StorePage;
class UiButton;

// What the gun store and the costume store share: the stage (curtains, a dropping lamp, lights
// that pulse while the model fires its gun), the paged list with its titles, the info panel with
// its unlock rows and button, and the counted coins. Each store brings its pages, its buttons, its
// models and its own few numbers.
class StoreScreen : public UiBase {
  public:
    eng::Ref<UiButton> ButtonBack, ButtonUnlock, ButtonCancleInfo;
    std::string ButtonOn, ButtonOff;  // sprites of a selected and an unselected button
    eng::Ref<eng::Image> ImageInfo;
    eng::Ref<eng::Text> TextCoin, TextCoinShadow, TextTitle, TextTitleShadow, Name, NameShadow;
    eng::Ref<eng::Text> TextButtonUnlock, TextButtonUnlockShadow, TextUnlockCoin,
        TextUnlockCoinShadow, TextAdsDes, TextAdsDesShadow, TextLevelDes, TextLevelDesShadow;
    eng::Ref<eng::Image> ImageSkinInfo, ImageSkinShadow;
    eng::Ref<eng::PageScroller> Scroller;
    eng::Ref<eng::GameObject> CoinUnlock, AdsUnlock, LevelUnlock;
    eng::Ref<eng::Image> imageButtonUnlock;
    std::string SpriteUnlock, SpriteUnlockDisable;
    eng::Ref<eng::RectTransform> Lamp, LampBody;
    eng::Ref<eng::Image> ImageLightLamp, ImageLightLampLeft, ImageLightLampRight;
    eng::Ref<eng::RectTransform> RecCurtainsLeft, RecCurtainsRight;
    eng::Ref<eng::RectTransform> ListRec, navbarRec;
    eng::Ref<eng::Transform> lightInfo;
    eng::Ref<eng::GameObject> EffectShoot;
    bool FistOpent = false;
    bool CanUnlock = false;
    bool AnimationLampOpent = false;

    // Layout data: the page titles in scroller order, where the list and the page bar go on
    // screens that are not 16:9, and the info panel's words, as text-table keys.
    std::vector<std::string> PageTitles;
    eng::Vec2 ListRecOther;
    float NavbarOtherY = 0;
    std::string TextEquip, TextUnlock, FormatLevelGate, TextWatchAd, TextFree;

    void EventButtonUnlock();
    void EventButtonCanelInfo();
    void OnEndDrag();
    void CheckAllNoti();
    // The home button's badge: some item here can be had now.
    bool HasNotice() const override;
    // The record's coins drop by the price and the counter counts down to the new total.
    void PayCoins(int price);

    virtual StoreButton* SelectedButton() const = 0;
    virtual void SetSelectedButton(StoreButton* button) = 0;

    // The page a store opens on for an item index, and the page on which the automatic
    // re-selection of the equipped item keeps the info panel shut.
    static int OpeningPage(int index);
    static int EquippedPage(int index);

  protected:
    // The store's own parts.
    virtual size_t PageCount() const = 0;
    virtual StorePage* Page(size_t i) const = 0;
    virtual int EquippedIndex() const = 0;  // CurrentGun or CurrentPlayer
    virtual eng::GameObject* GunModel() const = 0;
    virtual eng::GameObject* SkinModel() const = 0;
    virtual std::vector<StoreButton*> Buttons() const = 0;
    // Seconds the coin counter takes after a payment.
    virtual float CoinCountTime() const = 0;

    // The opening steps both stores take, in their order; `lampBodySettle` is the lamp body's
    // last step and `coinTime` the counting of the coins.
    void BindOnce();
    void ResetStage();
    void StartPages();
    void CountCoins(int from, int to, float time);
    void PlayStage(float lampBodySettle);
    // The rows and the button of the info panel for an item; the panel opens if it is shut.
    void ShowUnlockState(bool owned, game::UnlockType kind, int price, int gate,
                         const std::string& name, const std::string& picture);
    // Close's common part: the selection cleared and the panel shut.
    void Deselect();
    void HideInfo(float time);
    void StopStage();
    // The gun held in the costume model's hand, and the muzzle flash at its muzzle.
    void HoldGun();
    // The flash back under the screen before the gun that carries it goes to the pool.
    void ReleaseFlash();

  private:
    void PageCurtains();
    void LightCycle();
    void Flash(bool on) const;
    float GunX() const;
    void SetGunX(float x) const;
    bool setup_ = false;
    eng::Ref<eng::GameObject> infoPicture_, infoShadow_;
};

}  // namespace game
