// The screens after the fight in the component registry, with the fields their layouts
// (assets/templates/Ui/Revival.json, Enless.json, LevelUnlock.json) set.
#include "engine/assets/FieldBinding.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Register.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/ButtonItem.h"
#include "game/screens/ingame/UiEnless.h"
#include "game/screens/ingame/UiLevelUnlock.h"
#include "game/screens/ingame/UiRevival.h"
#include "game/screens/menu/UiButton.h"

namespace game {

namespace {

// Each string is the name a layout uses for a field, and the member pointer says where in
// UiRevival the value goes. Renaming a member therefore needs only the pointer changed here, while
// changing a string means changing the layout with it.
void RegisterRevival() {
    using R = UiRevival;
    // RegisterScreen has already added ButtonClose and UiCanvans when this chain begins, so the
    // list holds only what UiRevival has beyond them.
    RegisterScreen<R>("UiRevival")
        .Field("ImageMask", &R::ImageMask)
        .Field("ImageHeart", &R::ImageHeart)
        .Field("ButtonRevival", &R::ButtonRevival)
        .Field("ButtonNoThanks", &R::ButtonNoThanks)
        .Field("TextButtonNoThanks", &R::TextButtonNoThanks)
        .Field("TextCountDown", &R::TextCountDown)
        .Field("ListBullet", &R::ListBullet);
}

void RegisterEnless() {
    using E = UiEnless;
    // The strings must match the layout letter for letter, odd spellings such as ButtonRefesh and
    // ListbuttonItems included.
    RegisterScreen<E>("UiEnless")
        .Field("ButtonRefesh", &E::ButtonRefesh)
        .Field("ListbuttonItems", &E::ListbuttonItems)
        .Field("RecButtonItem1", &E::RecButtonItem1)
        .Field("RecButtonItem2", &E::RecButtonItem2)
        .Field("RecButtonItem3", &E::RecButtonItem3)
        .Field("SpriteAddBullet", &E::SpriteAddBullet)
        .Field("SpriteDoubleBullet", &E::SpriteDoubleBullet)
        .Field("SpriteShortGun", &E::SpriteShortGun)
        .Field("SpriteMachineGun", &E::SpriteMachineGun)
        .Field("SpriteAddDamage", &E::SpriteAddDamage)
        .Field("SpriteAddCoin", &E::SpriteAddCoin)
        .Field("SpriteProtect", &E::SpriteProtect)
        .Field("SpriteAddSpine", &E::SpriteAddSpine)
        .Field("SpriteGunSpeed", &E::SpriteGunSpeed)
        .Field("Titles", &E::Titles)
        .Field("Descriptions", &E::Descriptions);
    using B = ButtonItem;
    // ButtonItem is a plain component and declares neither ButtonClose nor UiCanvans, so it goes
    // straight to eng::RegisterComponent; RegisterScreen takes the address of both members. It is
    // registered beside UiEnless because the two work together: the item asks the picker for its
    // texts and picture and reports the press back to it.
    eng::RegisterComponent<B>("ButtonItem")
        .Field("ButtonItems", &B::ButtonItems)
        .Field("ImageItem", &B::ImageItem)
        .Field("TextTitle", &B::TextTitle)
        .Field("TextTitleShadow", &B::TextTitleShadow)
        .Field("TextDes", &B::TextDes)
        .Field("TextDesShadow", &B::TextDesShadow);
}

void RegisterLevelUnlock() {
    using L = UiLevelUnlock;
    // ButonClose, with one t, is a separate field from the ButtonClose that RegisterScreen binds.
    // The single letter keeps the two names apart, so changing either spelling to the other would
    // make them clash.
    RegisterScreen<L>("UiLevelUnlock")
        .Field("ButonClose", &L::ButonClose)
        .Field("ButtonUnlock", &L::ButtonUnlock)
        .Field("ImageButtonUnlock", &L::ImageButtonUnlock)
        .Field("ButtonOn", &L::ButtonOn)
        .Field("ButtonOff", &L::ButtonOff)
        .Field("ImageIteamUnlock", &L::ImageIteamUnlock)
        .Field("LightEffect", &L::LightEffect)
        .Field("CoinUnlock", &L::CoinUnlock)
        .Field("AdsUnlock", &L::AdsUnlock)
        .Field("LevelUnlock", &L::LevelUnlock)
        .Field("TextCoinUnlock", &L::TextCoinUnlock)
        .Field("TextCoinUnlockShadow", &L::TextCoinUnlockShadow)
        .Field("UnlockSucsset", &L::UnlockSucsset)
        .Field("GunInfo", &L::GunInfo)
        .Field("TextNameGun", &L::TextNameGun)
        .Field("TextDamge", &L::TextDamge)
        .Field("TextBullet", &L::TextBullet)
        .Field("SkinInfo", &L::SkinInfo)
        .Field("TextNamSkin", &L::TextNamSkin)
        .Field("TextHp", &L::TextHp)
        .Field("Des", &L::Des)
        .Field("desgun", &L::desgun)
        .Field("desSkin", &L::desSkin)
        .Field("LabelName", &L::LabelName)
        .Field("LabelDamage", &L::LabelDamage)
        .Field("LabelBullet", &L::LabelBullet)
        .Field("LabelHp", &L::LabelHp)
        .Field("UnitHp", &L::UnitHp)
        .Field("SkinPicture", &L::SkinPicture);
}

}  // namespace

// The helpers sit in an unnamed namespace and can be reached only from here, so a helper added for
// another screen must also be called in this function, or its type stays out of the registry.
void RegisterAfterFightComponents() {
    RegisterRevival();
    RegisterEnless();
    RegisterLevelUnlock();
}

}  // namespace game
