/*
 * Runs two popups, a hero's offer and the banner that follows its purchase. The offer's OnStart
 * fills the view and keeps its arguments; EventButtonUnlock pays through DataManager, calls reload
 * to draw the same hero as owned, then starts the banner. Both popups open by darkening the mask
 * and showing the main panel only when that ends, and close by hiding the panel first and calling
 * the base Close once the mask is clear.
 */
#include "game/screens/shop/UiUnlockHero.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/shop/ShopCommon.h"

namespace game {

using namespace eng::tween;

namespace {

constexpr float kMaskTime = 0.15f;
constexpr eng::Color kMaskOn{0, 0, 0, 0.6f};
constexpr eng::Color kClear{0, 0, 0, 0};

void Punch(const eng::Ref<eng::RectTransform>& tf) {
    if (tf) PunchScale(*tf, {0.05f, 0.05f, 0}, 0.35f, 10, 1);
}

void ShowMain(const eng::Ref<eng::RectTransform>& main, bool on) {
    if (main) main->gameObject().SetActive(on);
}

// The mask fades to `to`, then `then` runs (at once without a mask).
void MaskTo(const eng::Ref<eng::Image>& mask, eng::Color to, std::function<void()> then) {
    // Without a mask `then` runs before MaskTo returns, so callers must finish their own
    // preparation before calling it.
    if (!mask) {
        then();
        return;
    }
    ColorTo(*mask, to, kMaskTime).OnComplete(std::move(then));
}

}  // namespace

void UiUnlockHero::OnStart(const std::string& name, int hp, PlayerStatus status,
                           const std::string& heroImage, int diamondUnlock, int index,
                           game::PlayerType type) {
    // The arguments are kept for reload, which passes these same fields back by reference; the
    // assignments are then self-assignments, which std::string allows.
    Name = name;
    HP = hp;
    Status = status;
    HeroImage = heroImage;
    DiamondUnlock = diamondUnlock;
    Index = index;
    PlayerType = type;
    SetPair(TextNameHero, TextNameHeroShadow, name);
    if (TextName) TextName->text = name;
    if (TextHp) TextHp->text = std::to_string(hp);
    bool owned = status == PlayerStatus::Unlock;
    if (TextStatus) TextStatus->text = shop::Text(owned ? TextUnlocked : TextLock);
    if (Imagehero) shop::ShowCopy(hero_, heroImage, Imagehero.get());
    if (ImageHeroShadow) {
        shop::ShowCopy(heroShadow_, heroImage, ImageHeroShadow.get());
        if (heroShadow_) shop::Tint(*heroShadow_, eng::Color{0, 0, 0, 0.35f});
    }
    if (DiamondObject) DiamondObject->SetActive(!owned);
    // An owned hero needs no price, so the count-up below is never started for it.
    if (owned) {
        SetPair(TextButtonUnlock, TextButtonUnlockShadow, shop::Text(TextUnlocked));
        if (ImageButtonUnlock) ImageButtonUnlock->sprite = ButtonOff;
        return;
    }
    const PlayerDataContain* record = shop::Record();
    // A balance equal to the price is enough: 100 diamonds buy a price of 100, 99 do not. This
    // picks only the button's picture; EventButtonUnlock checks the balance again when pressed.
    bool affordable = record && record->Diamond >= diamondUnlock;
    SetPair(TextButtonUnlock, TextButtonUnlockShadow, shop::Text(TextUnlockButton));
    if (ImageButtonUnlock) ImageButtonUnlock->sprite = affordable ? ButtonOn : ButtonOff;
    // The price counts up from 0 over half a second. The cast drops the fraction, so 99.9 still
    // reads 99 and the full price appears only at the end value.
    Value(
        0, float(diamondUnlock), 0.5f,
        [this](float v) { SetPair(TextDiamond, TextDiamondShadow, std::to_string(int(v))); },
        &gameObject());
}

void UiUnlockHero::Onshow() {
    SetFading(true);
    if (!setup_) {
        // AddListener and SetUpEvent are called on the first show only, so showing the popup again
        // does not register the handlers a second time.
        setup_ = true;
        if (ButtonUnlock) ButtonUnlock->SetUpEvent([this] { EventButtonUnlock(); });
        if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    }
    UiBase::Onshow();
    // The mask starts clear on each show, even if an earlier fade left it partly dark.
    if (ImageMask) ImageMask->color = kClear;
    ShowMain(MainBackground, false);
    MaskTo(ImageMask, kMaskOn, [this] {
        ShowMain(MainBackground, true);
        PlayClick();
        Punch(MainBackground);
        if (ImageHeroShadow) shop::Breathe(*ImageHeroShadow, 1, 0.9f, 0.75f);
        SetFading(false);
    });
}

void UiUnlockHero::EventButtonUnlock() {
    DataManager* data = Data();
    // After a purchase Status is Unlock, so a second press stops here and cannot charge twice.
    if (!data || data->Data().Diamond < DiamondUnlock || Status == PlayerStatus::Unlock) return;
    data->Data().CurrentPlayer = PlayerType;
    // The price is passed as a negative change: a price of 50 goes in as -50.
    data->SaveDiamond(-DiamondUnlock);
    data->SaveHero(Index);
    reload();
    if (UiUnlockSucsses) UiUnlockSucsses->OnStart();
}

void UiUnlockHero::reload() {
    OnStart(Name, HP, PlayerStatus::Unlock, HeroImage, DiamondUnlock, Index, PlayerType);
}

void UiUnlockHero::Close() {
    SetFading(true);
    Punch(MainBackground);
    ShowMain(MainBackground, false);
    // Stops the tween that Onshow's callback started on the shadow.
    if (ImageHeroShadow) Kill(ImageHeroShadow.get());
    MaskTo(ImageMask, kClear, [this] {
        UiBase::Close();
        SetFading(false);
    });
}

// Unlike the offer's OnStart, which only fills the view, this one also opens the banner, so the
// caller needs no Onshow of its own.
void UiUnlockSucsses::OnStart() {
    if (SoundController* sound = Sound()) sound->PlayAudioUpgradeSucsset();
    SetPair(TextTitle, TextTitleShaodow, shop::Text(TitleText));
    SetPair(TextDes, TextDesShadow, shop::Text(DesText));
    Onshow();
}

void UiUnlockSucsses::Onshow() {
    if (!setup_) {
        setup_ = true;
        if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    }
    UiBase::Onshow();
    if (ImageMask) ImageMask->color = kClear;
    ShowMain(MainBackground, false);
    MaskTo(ImageMask, kMaskOn, [this] {
        ShowMain(MainBackground, true);
        if (LightEffect) {
            ColorTo(*LightEffect, {1, 1, 1, 1}, 0.5f);
            shop::TurnLight(LightEffect->transform());
        }
        PlayClick();
        Punch(MainBackground);
    });
}

void UiUnlockSucsses::Close() {
    if (LightEffect) {
        Kill(&LightEffect->transform());
        // With the alpha back at 0, the next show can fade the light in from nothing.
        LightEffect->color.a = 0;
    }
    Punch(MainBackground);
    ShowMain(MainBackground, false);
    MaskTo(ImageMask, kClear, [this] { UiBase::Close(); });
}

}  // namespace game
