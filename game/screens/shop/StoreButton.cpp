/*
 * Drives one store item from badge to purchase. OnStart wires the click, refreshes the data and
 * selects the equipped item; OnClick makes a button the store's single selection and shows it
 * there. The store's unlock button comes back through EventUnlock, which pays with coins, a video
 * or the reached level and ends in Grant. Selection lives in the StoreScreen, found once among the
 * parents and then kept, while CountClick tells a first click from a repeated one.
 */
#include "game/screens/shop/StoreButton.h"

#include "engine/assets/FieldBinding.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/Records.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/shop/ShopCommon.h"
#include "game/screens/shop/StoreScreen.h"

namespace game {

using namespace eng::tween;

namespace {
constexpr float kBadgeScale = 1.15f;
constexpr float kBadgeHalf = 0.5f;
constexpr float kBreatheGrow = 0.05f;
constexpr float kBreatheHalf = 0.75f;
}  // namespace

StoreScreen* StoreButton::Store() {
    if (!store_) store_ = gameObject().GetComponentInParent<StoreScreen>();
    return store_.get();
}

void StoreButton::OnStart() {
    // OnStart runs again after each Grant, so the listener is added only once. The rest scale is
    // also read only here, since later the picture may be caught in mid-breath.
    if (!SetupBegin) {
        SetupBegin = true;
        if (eng::Button* area = ClickArea()) area->AddListener([this] { OnClick(); });
        if (eng::Transform* tf = Breather()) LocalScale = tf->localScale();
    }
    ActiveNoti();
    CopyData();
    CountClick = 0;
    // CountClick was just set to 0, so this takes the first-click path and selects the item in
    // full.
    if (Equipped()) OnClick();
}

void StoreButton::ActiveNoti() {
    if (!Noti) return;
    eng::Transform& badge = Noti->transform();
    Kill(&badge);
    bool on = CheckNoti();
    Noti->gameObject().SetActive(on);
    if (on) shop::Breathe(badge, kBadgeScale, 1, kBadgeHalf);
}

// Reaching the number exactly is enough: with a gate of 5, level 5 lights the badge. Without a
// record nothing lights.
bool SlotNotice(game::UnlockType unlock, bool owned, int coinUnlock, int levelUnlock) {
    const PlayerDataContain* record = shop::Record();
    if (!record || owned) return false;
    switch (unlock) {
        case UnlockType::Coin:
            return record->Coin >= coinUnlock;
        case UnlockType::Ads:
        case UnlockType::Level:
            return record->Level >= levelUnlock;
        default:
            return false;
    }
}

std::vector<AuthoredSlot> AuthoredSlots(std::string_view layout, std::string_view buttonType) {
    std::vector<AuthoredSlot> slots;
    eng::LoadContext ctx(eng::Resources::TemplateFile(layout).string());
    for (const eng::Json* fields : eng::Resources::AuthoredFields(layout, buttonType)) {
        AuthoredSlot& slot = slots.emplace_back();
        ctx.Read(*fields, "UnlockType", slot.UnlockType);
        ctx.Read(*fields, "STT", slot.STT);
        ctx.Read(*fields, "CoinUnlock", slot.CoinUnlock);
        ctx.Read(*fields, "LevelUnlock", slot.LevelUnlock);
    }
    return slots;
}

bool StoreButton::CheckNoti() {
    CopyData();
    return SlotNotice(UnlockType, Owned(), CoinUnlock, LevelUnlock);
}

void StoreButton::OnClick() {
    StoreScreen* store = Store();
    if (!store) return;
    CountClick += 1;
    // A click on the selected button takes the count from 1 to 2; it goes back to 1 and only the
    // panel is refreshed.
    if (CountClick > 1) {
        CountClick = 1;
        ShowOnStore();
        return;
    }
    StoreButton* previous = store->SelectedButton();
    if (previous && previous != this) previous->ChangerNormalColor();
    store->SetSelectedButton(this);
    if (ImageButton) ImageButton->sprite = store->ButtonOn;
    ShowOnStore();
    ScaleAnimation();
    if (Owned()) Equip();
}

void StoreButton::ChangerNormalColor() {
    if (eng::Transform* tf = Breather()) {
        Kill(tf);
        tf->SetLocalScale(LocalScale);
    }
    if (StoreScreen* store = Store(); store && ImageButton) ImageButton->sprite = store->ButtonOff;
    CountClick = 0;
}

void StoreButton::ScaleAnimation() {
    eng::Transform* tf = Breather();
    if (!tf) return;
    Kill(tf);
    tf->SetLocalScale(LocalScale);
    shop::Breathe(*tf, LocalScale.x + kBreatheGrow, LocalScale.x, kBreatheHalf);
}

void StoreButton::EventUnlock() {
    switch (UnlockType) {
        case UnlockType::Ads: {
            // The video can end after this button is gone, so the callback holds a Ref and tests
            // it before granting.
            eng::Ref<StoreButton> self(this);
            MineSDKManager::Instance().ShowReward([self] {
                if (self) self->Grant();
            });
            return;
        }
        case UnlockType::Coin: {
            // The balance is checked again: coins may have gone since the panel was filled.
            StoreScreen* store = Store();
            const PlayerDataContain* record = shop::Record();
            if (!store || !record || record->Coin < CoinUnlock) return;
            store->PayCoins(CoinUnlock);
            Grant();
            return;
        }
        case UnlockType::Level:
            Grant();
            return;
        default:
            return;
    }
}

void StoreButton::UnlcokHero() {
    // The gate holds for a video granted through the ad controller too.
    const PlayerDataContain* record = shop::Record();
    if (UnlockType == UnlockType::Ads && record && record->Level >= LevelUnlock && !Owned())
        Grant();
}

void StoreButton::Grant() {
    // Equip comes first so that OnStart finds the item equipped and selects it. The badges come
    // last, because coins just spent can put out those of other items.
    Equip();
    OnStart();
    ShowUnlockDialog();
    if (StoreScreen* store = Store()) store->CheckAllNoti();
}

}  // namespace game
