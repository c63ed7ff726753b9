/*
 * Runs the gun store. Buttons find their gun by the slot index STT in the default tables and the
 * player's record, and pass the result up to the store they sit under. Onshow leads to
 * SetupOnStart, through the controller's fade or directly, which puts the equipped costume on the
 * stage. From then on a button's ShowOnStore calls ShowInfo, which swaps the held gun with SpawGun
 * and fills the info panel. ButtonGunSlected ties selection, panel and rewarded ad together. Close
 * clears it at once and returns the gun to the pool later, inside the fade.
 */
#include "game/screens/shop/UIGunStore.h"

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/ShopCommon.h"
#include "game/screens/shop/UiUnlockGun.h"

namespace game {

namespace {

constexpr float kFade = 0.2f;
constexpr float kOpenCount = 0.5f;
constexpr float kLampBodySettle = 0.1f;

// Null when the button has no UIGunStore above it in the hierarchy, so the caller has to test the
// result.
UIGunStore* GunStoreOf(StoreButton& button) {
    return button.gameObject().GetComponentInParent<UIGunStore>();
}

// The colours of a gun's interface picture, which its icon shows once owned.
eng::Color PictureColor(GunType type) {
    // The colour is read from the loaded asset without spawning a copy. A missing asset, child or
    // image ends in opaque white.
    eng::GameObject* model = eng::Resources::TryLoad("UiGun/" + EnumName(type));
    if (model && model->transform().childCount() > 0)
        if (auto* image = model->transform().GetChild(0)->gameObject().GetComponent<eng::Image>())
            return image->color;
    return {1, 1, 1, 1};
}

}  // namespace

namespace {
// A missing record, a negative index or one past the end counts as not owned: with 32 entries, 31
// is the last index that can be owned. It takes a plain index so that UnbuiltNotice can use it
// without any button.
bool GunOwned(int stt) {
    const PlayerDataContain* record = shop::Record();
    return record && stt >= 0 && size_t(stt) < record->Guns.size() &&
           record->Guns[size_t(stt)].GunStatus == GunStatus::Unlock;
}
}  // namespace

bool ButtonGun::Owned() const {
    return GunOwned(STT);
}

// Compares Type, while Owned looks up STT, so both fields of a button have to describe the same
// gun. Equip saves the two together.
bool ButtonGun::Equipped() const {
    const PlayerDataContain* record = shop::Record();
    return record && record->CurrentGun == Type;
}

eng::Button* ButtonGun::ClickArea() const {
    return GunButton.get();
}

eng::Transform* ButtonGun::Breather() const {
    return ImageGunShadow ? &ImageGunShadow->transform() : nullptr;
}

// The table supplies the fixed values and the record the status. With an index outside the table
// the old name, prices and stats stay, but the status is still worked out. Damage and bullets are
// those of the first GunLevel entry.
void ButtonGun::CopyData() {
    const DataDefault* tables = shop::Tables();
    if (tables && STT >= 0 && size_t(STT) < tables->Guns.size()) {
        const GunDataDefault& gun = tables->Guns[size_t(STT)];
        Name = Words(gun.Descreption);
        CoinUnlock = gun.CoinUnlock;
        LevelUnlock = gun.LevelUnlock;
        if (!gun.GunLevel.empty()) {
            Damge = gun.GunLevel[0].Damage;
            TotalBullet = gun.GunLevel[0].TotalBullet;
        }
    }
    // A snapshot: ShowOnStore passes this value on without asking Owned again, so CopyData must
    // run after an unlock before the panel can show it.
    Status = Owned() ? GunStatus::Unlock : GunStatus::Lock;
    if (ImageGun)
        ImageGun->color = Status == GunStatus::Unlock ? PictureColor(Type) : eng::Color{0, 0, 0, 1};
}

void ButtonGun::Equip() {
    if (DataManager* data = Data()) data->SaveCurrentGun(Type, STT);
}

void ButtonGun::ShowOnStore() {
    if (UIGunStore* store = GunStoreOf(*this)) {
        store->CurrentGun = Type;
        store->ShowInfo(Type, ImageGun.get(), Name, Status, UnlockType, CoinUnlock, LevelUnlock,
                        Damge, TotalBullet);
    }
}

void ButtonGun::ShowUnlockDialog() {
    UiController* ui = UiController::Instance;
    // The cast gives null if there is no controller or its screen is of another class, and then no
    // dialog opens. The costume store uses the same dialog and passes false where this passes
    // true.
    auto* dialog = ui ? dynamic_cast<UiUnlockGun*>(ui->UiUnlockGun.get()) : nullptr;
    if (!dialog) return;
    dialog->ShowInfo("UiGun/" + EnumName(Type), Name, true);
    dialog->Onshow();
}

eng::GameObject* ParentGun::Item(size_t i) const {
    return ListButtonGun[i] ? &ListButtonGun[i]->gameObject() : nullptr;
}

void ParentGun::BeforeShow(size_t i) {
    if (ListButtonGun[i]) ListButtonGun[i]->OnStart();
}

void UIGunStore::Awake() {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->AdsController) return;
    // The selection is read when the reward arrives, not when the ad starts. With nothing selected
    // by then, the callback does nothing.
    manager->AdsController->SetRewardTarget(
        AdType::UnlockGun,
        [this] {
            if (ButtonGunSlected) ButtonGunSlected->UnlcokHero();
        },
        this);
}

void UIGunStore::Onshow() {
    MineSDKManager::Instance().ShowInters();
    MineSDKManager::Instance().HidenBanner();
    SetFading(true);
    GamePlayController* play = GamePlayController::Instance;
    UiController* ui = UiController::Instance;
    // ShowUiGunOnStart skips the fade, and so does a missing controller, since nothing would then
    // run the callback.
    if ((play && play->ShowUiGunOnStart) || !ui)
        SetupOnStart();
    else
        ui->EventFading([this] { SetupOnStart(); }, kFade);
}

void UIGunStore::SetupOnStart() {
    BindOnce();
    ResetStage();
    GamePlayController* play = GamePlayController::Instance;
    UiController* ui = UiController::Instance;
    // Cleared once used, so the next Onshow goes through the fade again.
    if (play) play->ShowUiGunOnStart = false;
    UiBase::Onshow();
    if (ui) ui->ShowUiNotEnoughtBullet = false;
    SetFading(false);
    StartPages();

    // The model of an earlier opening goes back before the new one is spawned, or two would stand
    // on the stage.
    shop::Despawn(Skin);
    if (const PlayerDataContain* record = shop::Record())
        Skin = shop::Spawn("UiSkin/" + EnumName(record->CurrentPlayer), ParentGun.get());
    SkinLoad = Skin;

    // The counter starts from this text and runs up to the record's coins; without a record it
    // stays at 0.
    SetPair(TextCoin, TextCoinShadow, "0");
    if (ui) ui->DeactiveUi(false);
    if (const PlayerDataContain* record = shop::Record()) CountCoins(0, record->Coin, kOpenCount);
    OnEndDrag();
    PlayStage(kLampBodySettle);
}

void UIGunStore::SpawGun(GunType gunType) {
    // The flash may be riding on the old gun, so it has to be taken off before that gun is
    // despawned.
    ReleaseFlash();
    shop::Despawn(Gun);
    // The costume model's first child serves as the hand. Without a model or a child the hand is
    // null.
    eng::Transform* hand =
        Skin && Skin->transform().childCount() > 0 ? Skin->transform().GetChild(0) : nullptr;
    Gun = shop::Spawn("UiGun/" + EnumName(gunType), hand);
    if (!Gun) return;
    const eng::GameObject* prefab = eng::Resources::TryLoad("UiGun/" + EnumName(gunType));
    // The size comes from the prefab's x scale, whatever scale the spawned copy has: 0.8 gives
    // 0.8, 0.8, 1. If the prefab doesn't load, 1 is used.
    float s = prefab ? prefab->transform().localScale().x : 1;
    Gun->transform().SetLocalScale({s, s, 1});
    HoldGun();
}

// The panel shows the gun's own picture, not the button's icon, which is a silhouette while locked.
void UIGunStore::ShowInfo(GunType gunType, const eng::Image* /*imageGun*/, const std::string& name,
                          GunStatus status, game::UnlockType unlockType, int CoinUnlock,
                          int LevelUnlock, int damage, int totalbullet) {
    // The model and the stat texts are updated before the FistOpent test, so they are right even
    // when the panel stays shut.
    SpawGun(gunType);
    SetPair(TextBullet, TextBulletShadow,
            shop::Format(FormatBullet, {std::to_string(totalbullet)}));
    SetPair(TextDamge, TextDamgeShadow, shop::Format(FormatDamage, {std::to_string(damage)}));
    // The first call while the flag is false just sets it and returns, so the store's first
    // automatic selection does not open the panel.
    if (!FistOpent) {
        FistOpent = true;
        return;
    }
    ShowUnlockState(status == GunStatus::Unlock, unlockType, CoinUnlock, LevelUnlock, name,
                    "UiGun/" + EnumName(gunType));
}

void UIGunStore::Close() {
    SetFading(true);
    Deselect();
    // SetSelectedButton moves the old selection into CurrentButtonGun, so this reset has to follow
    // Deselect to leave both empty.
    CurrentButtonGun.reset();
    auto atDark = [this] {
        MineSDKManager::Instance().ShowBanner("0");
        StopStage();
        UiBase::Close();
        if (Scroller) Scroller->SetEnabled(false);
        ReleaseFlash();
        shop::Despawn(Gun);
        if (UiController* ui = UiController::Instance) ui->BackUiHome();
        SetFading(false);
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(atDark, kFade);
    else
        atDark();
}

// CurrentButtonGun receives the previous selection: after picking A and then B it holds A, and
// ButtonGunSlected holds B. The cast is unchecked, so the button must be a ButtonGun or null.
void UIGunStore::SetSelectedButton(StoreButton* button) {
    CurrentButtonGun = ButtonGunSlected;
    ButtonGunSlected = static_cast<ButtonGun*>(button);
}

// Returns the first match in page order, skipping empty pages and slots, or null if no button has
// the type.
ButtonGun* UIGunStore::FindButton(GunType type) const {
    for (const auto& page : ParentGuns)
        if (page)
            for (const auto& button : page->ListButtonGun)
                if (button && button->Type == type) return button.get();
    return nullptr;
}

// The enum's number doubles as the item index. Without a record the first item stands in.
int UIGunStore::EquippedIndex() const {
    const PlayerDataContain* record = shop::Record();
    return record ? int(record->CurrentGun) : 0;
}

// The pointers are borrowed from the pages' Refs and listed in page order, without gaps for empty
// slots.
std::vector<StoreButton*> UIGunStore::Buttons() const {
    std::vector<StoreButton*> all;
    for (const auto& page : ParentGuns)
        if (page)
            for (const auto& button : page->ListButtonGun)
                if (button) all.push_back(button.get());
    return all;
}

// No buttons exist yet, so ownership is asked through GunOwned by slot index. Missing tables are
// passed on as null.
bool UIGunStore::UnbuiltNotice(std::string_view layout) {
    const DataDefault* tables = shop::Tables();
    return AnySlotNotice(layout, "ButtonGun", tables ? &tables->Guns : nullptr, &GunOwned);
}

}  // namespace game
