/*
 * Runs the stage, the page changes and the unlock panel of a store, while the store itself
 * supplies its pages, buttons and models. ResetStage closes the curtains and puts out the lights,
 * PlayStage opens them again and ends by starting the endless LightCycle. A page change hides
 * every page and reveals the current one, and a selected button fills the panel through
 * ShowUnlockState. The unlock press returns to that button if CanUnlock allows it. Stage tweens
 * are bound to the store's game object, so StopStage can end them together.
 */
#include "game/screens/shop/StoreScreen.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/shop/ShopCommon.h"
#include "game/screens/shop/StoreButton.h"
#include "game/screens/shop/StorePage.h"
#include "game/world/SmartPool.h"

namespace game {

using namespace eng::tween;

namespace {

constexpr float kCurtainClosed = 269;
constexpr float kCurtainY = -157.9693f;
constexpr float kCurtainOpenLeft = -611, kCurtainOpenRight = 617;
constexpr float kCurtainPageClosed = 268;
constexpr float kCurtainTime = 0.3f;
constexpr float kStageDelay = 0.25f;
constexpr float kLightStep = 0.075f;
constexpr float kPulseHalf = 0.75f;
constexpr float kRecoil = 30, kRecoilTime = 0.1f;
constexpr float kInfoOpen = 0.2f, kInfoUnlockClose = 0.1f;

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void ShowImage(const eng::Ref<eng::Image>& image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

}  // namespace

// Nine items make a page and the fourth takes all the rest: index 8 gives page 0, 9 gives 1, 20
// gives 2 and 40 gives 3. A negative index opens page 0.
int StoreScreen::OpeningPage(int index) {
    if (index >= 27) return 3;
    if (index >= 18) return 2;
    if (index >= 9) return 1;
    return 0;
}

int StoreScreen::EquippedPage(int index) {
    if (index >= 18 && index <= 26) return 2;
    if (index >= 9 && index <= 17) return 1;
    return 0;
}

void StoreScreen::BindOnce() {
    // The listeners must be added once only; a second set would make each press or page change act
    // twice.
    if (setup_) return;
    setup_ = true;
    if (ButtonBack) ButtonBack->SetUpEvent([this] { Close(); });
    if (ButtonCancleInfo) ButtonCancleInfo->SetUpEvent([this] { EventButtonCanelInfo(); });
    if (ButtonUnlock) ButtonUnlock->SetUpEvent([this] { EventButtonUnlock(); });
    if (Scroller) Scroller->AddPageChangedListener([this](int) { OnEndDrag(); });
    // The alternative positions are for other screen shapes, so on 16:9 the function ends here.
    // Setup meant for every screen has to go above this line.
    if (shop::SixteenByNine()) return;
    if (ListRec) ListRec->anchoredPosition = ListRecOther;
    if (navbarRec) navbarRec->anchoredPosition.y = NavbarOtherY;
}

void StoreScreen::ResetStage() {
    if (Scroller) Scroller->SetEnabled(true);
    // Makes the next PageCurtains call skip its animation, because PlayStage opens the curtains
    // the first time.
    AnimationLampOpent = false;
    if (Lamp) Lamp->anchoredPosition = {0, 26};
    if (LampBody) LampBody->anchoredPosition = {0, 93};
    // LightCycle fades the side lights and may have been stopped halfway, so their full colour is
    // restored. The middle light is never faded and only needs hiding.
    for (const auto* side : {&ImageLightLampLeft, &ImageLightLampRight})
        if (*side) (*side)->color = {1, 1, 1, 1};
    for (const auto* light : {&ImageLightLamp, &ImageLightLampLeft, &ImageLightLampRight})
        ShowImage(*light, false);
    if (RecCurtainsLeft) RecCurtainsLeft->anchoredPosition = {-kCurtainClosed, kCurtainY};
    if (RecCurtainsRight) RecCurtainsRight->anchoredPosition = {kCurtainClosed, kCurtainY};
}

void StoreScreen::StartPages() {
    if (!Scroller) return;
    // The starting page is set before Restart so that the scroller begins on the page of the
    // equipped item.
    Scroller->startingPage = OpeningPage(EquippedIndex());
    Scroller->Restart();
}

// Animates only the text; the stored balance is not touched. The value is cut to a whole number at
// each step, and the tween belongs to the store's game object, so StopStage ends it too.
void StoreScreen::CountCoins(int from, int to, float time) {
    Value(
        float(from), float(to), time,
        [this](float v) { SetPair(TextCoin, TextCoinShadow, std::to_string(int(v))); },
        &gameObject())
        .SetEase(eng::tween::Ease::Linear);
}

void StoreScreen::PayCoins(int price) {
    DataManager* data = Data();
    if (!data) return;
    // The old balance has to be read before the payment. With 1200 coins and a price of 500, the
    // text runs from 1200 down to 700.
    int before = data->Data().Coin;
    data->AddCoinNormal(-price);
    CountCoins(before, data->Data().Coin, CoinCountTime());
}

void StoreScreen::OnEndDrag() {
    PlayClick();
    PageCurtains();
    // The current page is closed along with the others, which hides its items and stops a running
    // reveal before EndDrag(true) starts it from the first item.
    for (size_t i = 0; i < PageCount(); ++i)
        if (StorePage* page = Page(i)) page->EndDrag(false);
    int current = Scroller ? Scroller->currentPage() : 0;
    if (current == EquippedPage(EquippedIndex())) FistOpent = false;
    if (current >= 0 && size_t(current) < PageTitles.size())
        SetPair(TextTitle, TextTitleShadow, shop::Text(PageTitles[size_t(current)]));
    // A negative page turns into a huge size_t and fails the comparison, so no page is opened for
    // it.
    if (StorePage* page = size_t(current) < PageCount() ? Page(size_t(current)) : nullptr)
        page->EndDrag(true);
}

void StoreScreen::PageCurtains() {
    if (!AnimationLampOpent) {
        AnimationLampOpent = true;
        return;
    }
    if (!RecCurtainsLeft || !RecCurtainsRight) return;
    eng::RectTransform& left = *RecCurtainsLeft;
    eng::RectTransform& right = *RecCurtainsRight;
    // A quick second swipe can arrive while the curtains still move. The sequence is bound to the
    // left curtain, so killing that one stops it; the right one is cleared as well before both get
    // new tweens.
    Kill(&left);
    Kill(&right);
    NewSequence(&left)
        .Append(AnchorPosX(left, -kCurtainPageClosed, kCurtainTime))
        .Join(AnchorPosX(right, kCurtainPageClosed, kCurtainTime))
        .AppendInterval(0.1f)
        .Append(AnchorPosX(left, kCurtainOpenLeft, kCurtainTime))
        .Join(AnchorPosX(right, kCurtainOpenRight, kCurtainTime));
}

// Plays the opening in order: a pause of 0.25 s, the curtains, the lamp dropping and settling,
// then the lights from left to right 0.075 s apart. A part missing from the layout leaves out its
// step and the rest still plays. The parameter sets how long the lamp body takes to settle.
void StoreScreen::PlayStage(float lampBodySettle) {
    Sequence s = NewSequence(&gameObject()).AppendInterval(kStageDelay);
    if (RecCurtainsLeft && RecCurtainsRight) {
        s.Append(AnchorPosX(*RecCurtainsLeft, kCurtainOpenLeft, kCurtainTime))
            .Join(AnchorPosX(*RecCurtainsRight, kCurtainOpenRight, kCurtainTime));
    }
    if (Lamp && LampBody) {
        s.Append(AnchorPosY(*Lamp, -30, 0.15f))
            .Join(AnchorPosY(*LampBody, -30, 0.15f))
            .Append(AnchorPosY(*Lamp, -26, 0.1f))
            .Join(AnchorPosY(*LampBody, -27.4f, lampBodySettle));
    }
    auto lampSound = [] {
        if (SoundController* sound = Sound()) sound->PlayAudioLamp();
    };
    s.AppendCallback([this, lampSound] {
         ShowImage(ImageLightLampLeft, true);
         lampSound();
     })
        .AppendInterval(kLightStep)
        .AppendCallback([this] { ShowImage(ImageLightLamp, true); })
        .AppendInterval(kLightStep)
        .AppendCallback([this, lampSound] {
            ShowImage(ImageLightLampRight, true);
            lampSound();
            // Started from the last callback as a sequence of its own, because the cycle loops
            // without end while the opening plays once.
            LightCycle();
        });
}

void StoreScreen::LightCycle() {
    // One cycle, looped until the store closes: the side lights fade out and back while the
    // model fires twice.
    Sequence s = NewSequence(&gameObject());
    // Done again in each cycle, since selecting another item may have put a different gun or skin
    // model on the stage.
    s.AppendCallback([this] { HoldGun(); });
    for (int shot = 0; shot < 2; ++shot) {
        // The getter and setter ask for the gun model at each step and do not keep a pointer, so a
        // model swapped in mid-cycle is picked up. Two shots of 0.1 s out and 0.1 s back take 0.4
        // s.
        s.Append(To(
            &gameObject(), [this] { return GunX(); }, [this](float x) { SetGunX(x); }, kRecoil,
            kRecoilTime));
        s.AppendCallback([this] {
            Flash(true);
            if (SoundController* sound = Sound()) sound->PlayAudioGunUI(sound->GunShoot);
        });
        s.Append(To(
            &gameObject(), [this] { return GunX(); }, [this](float x) { SetGunX(x); }, 0,
            kRecoilTime));
        s.AppendCallback([this] { Flash(false); });
    }
    if (ImageLightLampLeft && ImageLightLampRight) {
        // The fades are inserted at fixed times beside the shots: out from 0 to 0.75 s, back until
        // 1.5 s. The cycle thus lasts 1.5 s, and the gun rests for the last 1.1 s.
        s.Insert(0, Fade(*ImageLightLampLeft, 0, kPulseHalf).SetEase(Ease::Linear))
            .Insert(0, Fade(*ImageLightLampRight, 0, kPulseHalf).SetEase(Ease::Linear))
            .Insert(kPulseHalf, Fade(*ImageLightLampLeft, 1, kPulseHalf).SetEase(Ease::Linear))
            .Insert(kPulseHalf, Fade(*ImageLightLampRight, 1, kPulseHalf).SetEase(Ease::Linear));
    } else {
        s.AppendInterval(2 * kPulseHalf);
    }
    s.SetLoops(-1);
}

float StoreScreen::GunX() const {
    eng::GameObject* gun = GunModel();
    return gun ? gun->transform().localPosition().x : 0;
}

void StoreScreen::SetGunX(float x) const {
    if (eng::GameObject* gun = GunModel()) {
        eng::Vec3 p = gun->transform().localPosition();
        gun->transform().SetLocalPosition({x, p.y, p.z});
    }
}

// Hangs the gun on the skin's first child, then the flash on the gun's first child, the picture.
// The flash sits where the picture's own first child is, or at the picture's origin if it has
// none. The order of children in the models therefore matters.
void StoreScreen::HoldGun() {
    eng::GameObject* gun = GunModel();
    eng::GameObject* skin = SkinModel();
    if (!gun || !skin || skin->transform().childCount() == 0) return;
    gun->transform().SetParent(skin->transform().GetChild(0), false);
    gun->transform().SetLocalPosition({0, 0, 0});
    if (!EffectShoot || gun->transform().childCount() == 0) return;
    eng::Transform* picture = gun->transform().GetChild(0);
    eng::Transform& flash = EffectShoot->transform();
    flash.SetParent(picture, false);
    eng::Vec3 muzzle =
        picture->childCount() > 0 ? picture->GetChild(0)->localPosition() : eng::Vec3{};
    flash.SetLocalPosition(muzzle);
    Flash(false);
}

// Moves the flash out of the gun's hierarchy and back under the store, so it no longer depends on
// that model. The next HoldGun attaches it again.
void StoreScreen::ReleaseFlash() {
    if (!EffectShoot) return;
    EffectShoot->transform().SetParent(&transform(), false);
    Flash(false);
}

void StoreScreen::Flash(bool on) const {
    if (EffectShoot) EffectShoot->SetActive(on);
}

void StoreScreen::ShowUnlockState(bool owned, game::UnlockType kind, int price, int gate,
                                  const std::string& name, const std::string& picture) {
    // CanUnlock stays false for an owned item and for a kind that is none of coin, video or level,
    // so EventButtonUnlock ignores the press.
    CanUnlock = false;
    SetPair(Name, NameShadow, name);
    if (ImageSkinInfo) shop::ShowCopy(infoPicture_, picture, &ImageSkinInfo->transform());
    if (ImageSkinShadow) {
        shop::ShowCopy(infoShadow_, picture, &ImageSkinShadow->transform());
        if (infoShadow_) shop::Tint(*infoShadow_, eng::Color{0, 0, 0, 0.35f});
    }
    const PlayerDataContain* record = shop::Record();
    int coins = record ? record->Coin : 0;
    int level = record ? record->Level : 0;
    Show(CoinUnlock, !owned && kind == UnlockType::Coin);
    Show(AdsUnlock, !owned && kind == UnlockType::Ads);
    Show(LevelUnlock, !owned && kind == UnlockType::Level);
    bool enabled = owned;
    if (!owned && kind == UnlockType::Coin) {
        // Sets both flags at once: with a price of 500, a balance of 500 enables the button and
        // 499 does not.
        enabled = CanUnlock = coins >= price;
    } else if (!owned && (kind == UnlockType::Ads || kind == UnlockType::Level)) {
        enabled = CanUnlock = level >= gate;
        // Below the gate the row names the level needed, for a video item as well: with gate 10
        // and level 7 the text is formatted with 10. Once the gate is met it offers the video or
        // says the item is free.
        std::string row = !CanUnlock ? shop::Format(FormatLevelGate, {std::to_string(gate)})
                          : kind == UnlockType::Ads ? shop::Text(TextWatchAd)
                                                    : shop::Text(TextFree);
        if (kind == UnlockType::Ads)
            SetPair(TextAdsDes, TextAdsDesShadow, row);
        else
            SetPair(TextLevelDes, TextLevelDesShadow, row);
    }
    SetPair(TextUnlockCoin, TextUnlockCoinShadow, std::to_string(price));
    SetPair(TextButtonUnlock, TextButtonUnlockShadow, shop::Text(owned ? TextEquip : TextUnlock));
    if (imageButtonUnlock) imageButtonUnlock->sprite = enabled ? SpriteUnlock : SpriteUnlockDisable;
    // The owned item's button stays pressable (it does nothing); a locked one that cannot be had
    // now is switched off, so a tester sees the state the sprite shows.
    if (ButtonUnlock && ButtonUnlock->Button) ButtonUnlock->Button->SetInteractable(enabled);

    // A panel already open only gets the new contents above; the opening animation and the turning
    // light are started just for a hidden one.
    if (!ImageInfo || ImageInfo->gameObject().activeSelf()) return;
    ImageInfo->SetFillAmount(0);
    ImageInfo->gameObject().SetActive(true);
    FillAmount(*ImageInfo, 1, kInfoOpen);
    if (lightInfo) {
        Kill(lightInfo.get());
        shop::TurnLight(*lightInfo);
    }
}

void StoreScreen::HideInfo(float time) {
    if (!ImageInfo) return;
    eng::Image& info = *ImageInfo;
    // Stops an opening that is still running, which would otherwise fill the panel against this
    // closing tween. The panel is switched off only when the closing ends.
    Kill(&info);
    FillAmount(info, 0, time).OnComplete([this] {
        if (ImageInfo) ImageInfo->gameObject().SetActive(false);
        if (lightInfo) Kill(lightInfo.get());
    });
}

void StoreScreen::EventButtonUnlock() {
    if (!CanUnlock) return;
    // Cleared before anything else happens, so a second press cannot unlock again until
    // ShowUnlockState has judged the item anew.
    CanUnlock = false;
    if (ImageInfo) {
        Kill(ImageInfo.get());
        ImageInfo->SetFillAmount(0);
        FillAmount(*ImageInfo, 0, kInfoUnlockClose);
        // Hidden at once, so a later ShowUnlockState finds the panel inactive and opens it again.
        ImageInfo->gameObject().SetActive(false);
    }
    if (StoreButton* selected = SelectedButton()) selected->EventUnlock();
}

void StoreScreen::EventButtonCanelInfo() {
    HideInfo(kInfoOpen);
}

// Buttons on hidden pages are passed over; they have no visible badge to update.
void StoreScreen::CheckAllNoti() {
    for (StoreButton* button : Buttons())
        if (button && button->gameObject().activeInHierarchy()) button->ActiveNoti();
}

// Unlike CheckAllNoti, this asks hidden buttons too and stops at the first one that qualifies.
// CheckNoti also refreshes the data of each button it asks.
bool StoreScreen::HasNotice() const {
    for (StoreButton* button : Buttons())
        if (button && button->CheckNoti()) return true;
    return false;
}

void StoreScreen::Deselect() {
    // The button must return to its normal look before the selection is cleared, since afterwards
    // SelectedButton no longer leads to it.
    if (StoreButton* selected = SelectedButton()) selected->ChangerNormalColor();
    FistOpent = false;
    SetSelectedButton(nullptr);
    HideInfo(kInfoOpen);
}

void StoreScreen::StopStage() {
    // Ends the opening, the light cycle and a running coin count. The badges breathe on their own
    // transforms, so each is stopped separately, and the flash is put out in case a shot was cut
    // short.
    Kill(&gameObject());
    for (StoreButton* button : Buttons()) {
        if (!button) continue;
        if (button->Noti) Kill(&button->Noti->transform());
    }
    Flash(false);
}

}  // namespace game
