// The stores, their dialogs and the ad-reward store in the component registry, with the fields
// their layouts (assets/templates/Ui/GunStore.json, Costume.json, UnlockGun.json,
// UnlockHero.json, Store.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/shop/UIGunStore.h"
#include "game/screens/shop/UiCostume.h"
#include "game/screens/shop/UiStore.h"
#include "game/screens/shop/UiUnlockGun.h"
#include "game/screens/shop/UiUnlockHero.h"

namespace game {

namespace {

// The fields both stores share, under the same names in both layouts.
template <class T>
eng::FieldList<T>& Store(const char* type) {
    // Returns the list by reference so that each store can chain its own fields after these. The
    // compiler checks the member pointers, but not the quoted names: those have to match both
    // layouts letter for letter, odd spellings such as ButtonCancleInfo included.
    return RegisterScreen<T>(type)
        .Field("ButtonBack", &T::ButtonBack)
        .Field("ButtonUnlock", &T::ButtonUnlock)
        .Field("ButtonCancleInfo", &T::ButtonCancleInfo)
        .Field("ButtonOn", &T::ButtonOn)
        .Field("ButtonOff", &T::ButtonOff)
        .Field("ImageInfo", &T::ImageInfo)
        .Field("TextCoin", &T::TextCoin)
        .Field("TextCoinShadow", &T::TextCoinShadow)
        .Field("TextTitle", &T::TextTitle)
        .Field("TextTitleShadow", &T::TextTitleShadow)
        .Field("Name", &T::Name)
        .Field("NameShadow", &T::NameShadow)
        .Field("TextButtonUnlock", &T::TextButtonUnlock)
        .Field("TextButtonUnlockShadow", &T::TextButtonUnlockShadow)
        .Field("TextUnlockCoin", &T::TextUnlockCoin)
        .Field("TextUnlockCoinShadow", &T::TextUnlockCoinShadow)
        .Field("TextAdsDes", &T::TextAdsDes)
        .Field("TextAdsDesShadow", &T::TextAdsDesShadow)
        .Field("TextLevelDes", &T::TextLevelDes)
        .Field("TextLevelDesShadow", &T::TextLevelDesShadow)
        .Field("ImageSkinInfo", &T::ImageSkinInfo)
        .Field("ImageSkinShadow", &T::ImageSkinShadow)
        .Field("Scroller", &T::Scroller)
        .Field("CoinUnlock", &T::CoinUnlock)
        .Field("AdsUnlock", &T::AdsUnlock)
        .Field("LevelUnlock", &T::LevelUnlock)
        .Field("imageButtonUnlock", &T::imageButtonUnlock)
        .Field("SpriteUnlock", &T::SpriteUnlock)
        .Field("SpriteUnlockDisable", &T::SpriteUnlockDisable)
        .Field("Lamp", &T::Lamp)
        .Field("LampBody", &T::LampBody)
        .Field("ImageLightLamp", &T::ImageLightLamp)
        .Field("ImageLightLampLeft", &T::ImageLightLampLeft)
        .Field("ImageLightLampRight", &T::ImageLightLampRight)
        .Field("RecCurtainsLeft", &T::RecCurtainsLeft)
        .Field("RecCurtainsRight", &T::RecCurtainsRight)
        .Field("ListRec", &T::ListRec)
        .Field("navbarRec", &T::navbarRec)
        .Field("lightInfo", &T::lightInfo)
        .Field("EffectShoot", &T::EffectShoot)
        .Field("PageTitles", &T::PageTitles)
        .Field("ListRecOther", &T::ListRecOther)
        .Field("NavbarOtherY", &T::NavbarOtherY)
        .Field("TextEquip", &T::TextEquip)
        .Field("TextUnlock", &T::TextUnlock)
        .Field("FormatLevelGate", &T::FormatLevelGate)
        .Field("TextWatchAd", &T::TextWatchAd)
        .Field("TextFree", &T::TextFree);
}

// Binds what a gun button and a costume button share. AuthoredSlots reads the UnlockType and STT
// keys from a layout by the same names, so a rename has to be made there too. CoinUnlock and
// LevelUnlock are not bound here; CheckNoti calls CopyData before it uses them.
template <class T>
eng::FieldList<T>& ItemButton(const char* type) {
    // STT counts table rows from zero: AnySlotNotice takes the fourth row for STT 3, and keeps the
    // layout's own price and gate when the number is negative or past the last row.
    return eng::RegisterComponent<T>(type)
        .Field("UnlockType", &T::UnlockType)
        .Field("ImageButton", &T::ImageButton)
        .Field("STT", &T::STT)
        .Field("Noti", &T::Noti);
}

// Binds the marker that StorePage::EndDrag scales. The item list has a different name on each page
// type, so the caller chains it.
template <class T>
eng::FieldList<T>& Page(const char* type) {
    return eng::RegisterComponent<T>(type).Field("ImageSideBar", &T::ImageSideBar);
}

void RegisterGunStore() {
    using B = ButtonGun;
    ItemButton<B>("ButtonGun")
        .Field("Type", &B::Type)
        .Field("ImageGun", &B::ImageGun)
        .Field("ImageGunShadow", &B::ImageGunShadow)
        .Field("GunButton", &B::GunButton);
    // ParentGun is the page class here. UIGunStore also has a member of that name, so the same
    // string serves once as a component type and once as a field key.
    Page<ParentGun>("ParentGun").Field("ListButtonGun", &ParentGun::ListButtonGun);
    using S = UIGunStore;
    // ParentGuns and ParentGun are separate fields one letter apart. A key paired with the wrong
    // member can still compile, so check both halves of a line when editing.
    Store<S>("UIGunStore")
        .Field("TextBullet", &S::TextBullet)
        .Field("TextBulletShadow", &S::TextBulletShadow)
        .Field("TextDamge", &S::TextDamge)
        .Field("TextDamgeShadow", &S::TextDamgeShadow)
        .Field("ParentGuns", &S::ParentGuns)
        .Field("ParentGun", &S::ParentGun)
        .Field("FormatBullet", &S::FormatBullet)
        .Field("FormatDamage", &S::FormatDamage);
}

void RegisterCostumeStore() {
    using B = ButtonCostume;
    ItemButton<B>("ButtonCostume")
        .Field("ImagePlayer", &B::ImagePlayer)
        .Field("ImageSkin", &B::ImageSkin)
        .Field("SkinButton", &B::SkinButton);
    Page<ParentCostume>("ParentCostume").Field("buttonCostumes", &ParentCostume::buttonCostumes);
    using S = UiCostume;
    // Takes the whole Store list, as UIGunStore does, and adds the costume parts. ParentGun is
    // bound again because the shared list does not hold it, though both stores have it.
    Store<S>("UiCostume")
        .Field("ImageSkin", &S::ImageSkin)
        .Field("ImageGun", &S::ImageGun)
        .Field("RecSkin", &S::RecSkin)
        .Field("ListParentCostumes", &S::ListParentCostumes)
        .Field("Skintf", &S::Skintf)
        .Field("ParentGun", &S::ParentGun)
        .Field("TextHp", &S::TextHp)
        .Field("TextHpShadow", &S::TextHpShadow)
        .Field("FormatHp", &S::FormatHp);
}

// The dialogs start from RegisterScreen directly. Store would ask them for members such as the
// scroller and the curtains, and naming a member that a class lacks does not compile.
void RegisterDialogs() {
    using G = UiUnlockGun;
    RegisterScreen<G>("UiUnlockGun")
        .Field("ButonClose", &G::ButonClose)
        .Field("ImageIteamUnlock", &G::ImageIteamUnlock)
        .Field("TextNameIteamUnlock", &G::TextNameIteamUnlock)
        .Field("TextDes", &G::TextDes)
        .Field("LightEffect", &G::LightEffect)
        .Field("desgun", &G::desgun)
        .Field("desSkin", &G::desSkin)
        .Field("FormatName", &G::FormatName)
        .Field("PictureScale", &G::PictureScale);
    using S = UiUnlockSucsses;
    // TitleText and TextTitle are different fields, and so are DesText and TextDes. The shadow key
    // is spelled TextTitleShaodow, unlike TextTitleShadow in the stores, so lines cannot be copied
    // between the lists unchanged.
    RegisterScreen<S>("UiUnlockSucsses")
        .Field("ImageMask", &S::ImageMask)
        .Field("MainBackground", &S::MainBackground)
        .Field("TextTitle", &S::TextTitle)
        .Field("TextTitleShaodow", &S::TextTitleShaodow)
        .Field("TextDes", &S::TextDes)
        .Field("TextDesShadow", &S::TextDesShadow)
        .Field("LightEffect", &S::LightEffect)
        .Field("TitleText", &S::TitleText)
        .Field("DesText", &S::DesText);
    using H = UiUnlockHero;
    // The first field has the same name as the dialog class registered above; here it means the
    // member of UiUnlockHero, not the type.
    RegisterScreen<H>("UiUnlockHero")
        .Field("UiUnlockSucsses", &H::UiUnlockSucsses)
        .Field("ImageMask", &H::ImageMask)
        .Field("MainBackground", &H::MainBackground)
        .Field("TextName", &H::TextName)
        .Field("TextHp", &H::TextHp)
        .Field("TextStatus", &H::TextStatus)
        .Field("TextNameHero", &H::TextNameHero)
        .Field("TextNameHeroShadow", &H::TextNameHeroShadow)
        .Field("Imagehero", &H::Imagehero)
        .Field("ImageHeroShadow", &H::ImageHeroShadow)
        .Field("ButtonUnlock", &H::ButtonUnlock)
        .Field("ImageButtonUnlock", &H::ImageButtonUnlock)
        .Field("TextButtonUnlock", &H::TextButtonUnlock)
        .Field("TextButtonUnlockShadow", &H::TextButtonUnlockShadow)
        .Field("TextDiamond", &H::TextDiamond)
        .Field("TextDiamondShadow", &H::TextDiamondShadow)
        .Field("DiamondObject", &H::DiamondObject)
        .Field("ButtonOn", &H::ButtonOn)
        .Field("ButtonOff", &H::ButtonOff)
        .Field("TextUnlocked", &H::TextUnlocked)
        .Field("TextLock", &H::TextLock)
        .Field("TextUnlockButton", &H::TextUnlockButton);
}

void RegisterRewardStore() {
    Page<ParentButtonIap>("ParentButtonIap").Field("ListObject", &ParentButtonIap::ListObject);
    using B = ButtonIAP;
    // Goes to RegisterComponent directly because none of the ItemButton fields are bound for this
    // button: no unlock kind, table index or badge.
    eng::RegisterComponent<B>("ButtonIAP")
        .Field("ProductID", &B::ProductID)
        .Field("IAPButton", &B::IAPButton)
        .Field("AdsNum", &B::AdsNum)
        .Field("EverydayNum", &B::EverydayNum)
        .Field("TextPrice", &B::TextPrice)
        .Field("TextPriteSahdow", &B::TextPriteSahdow)
        .Field("TextEverydayNum", &B::TextEverydayNum);
    using S = UiStore;
    // Lists its fields itself, since Store would also require the unlock panel, lamp and curtain
    // members. Names in common, such as Scroller and PageTitles, are spelled as they are there.
    RegisterScreen<S>("UiStore")
        .Field("ButtonBack", &S::ButtonBack)
        .Field("TextCoin", &S::TextCoin)
        .Field("TextCoinShadow", &S::TextCoinShadow)
        .Field("TextTitle", &S::TextTitle)
        .Field("TextTitleShadow", &S::TextTitleShadow)
        .Field("Scroller", &S::Scroller)
        .Field("ListParentButtonIap", &S::ListParentButtonIap)
        .Field("ListRec", &S::ListRec)
        .Field("navbarRec", &S::navbarRec)
        .Field("PageTitles", &S::PageTitles)
        .Field("ListRecOther", &S::ListRecOther)
        .Field("NavbarOtherY", &S::NavbarOtherY)
        .Field("FormatProgress", &S::FormatProgress)
        .Field("FormatDaily", &S::FormatDaily)
        .Field("TextCapped", &S::TextCapped)
        .Field("PackCoins", &S::PackCoins)
        .Field("PackItems", &S::PackItems)
        .Field("VipPage", &S::VipPage);
}

}  // namespace

// The one function here visible outside the file; the others sit in the unnamed namespace. No flag
// guards against a second run, and each call goes through all the registrations again, so call it
// once.
void RegisterShopComponents() {
    RegisterGunStore();
    RegisterCostumeStore();
    RegisterDialogs();
    RegisterRewardStore();
}

}  // namespace game
