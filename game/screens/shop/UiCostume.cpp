/*
 * Runs the costume store, where the selected costume changes on the stage while the equipped gun
 * stays the same. Onshow reaches OpenStore through the fade, or directly without a controller;
 * OpenStore spawns that gun once and keeps it hidden in Gunload. When a button calls ShowInfo,
 * SpawSkin takes the gun off the old model, swaps the model and puts the gun in the new one's
 * hand. The gun must therefore be detached before a model that holds it goes back to the pool.
 * Close clears the selection first and returns the gun inside the fade.
 */
#include "game/screens/shop/UiCostume.h"

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/ShopCommon.h"
#include "game/screens/shop/UiUnlockGun.h"

namespace game {

namespace {

constexpr float kFade = 0.2f;
constexpr float kOpenCount = 0.5f;
constexpr float kLampBodySettle = 0.075f;
constexpr eng::Color kSilhouette{0, 0, 0, 1};

UiCostume* CostumeStoreOf(StoreButton& button) {
    return button.gameObject().GetComponentInParent<UiCostume>();
}

std::string PictureOf(game::PlayerType type) {
    return "UiSkin/" + EnumName(type);
}

// The icon is the first copy of a picture template under the button's icon image.
eng::GameObject* IconCopy(const eng::Ref<eng::Image>& icon) {
    // Null means the icon has no picture under it yet; CopyData then leaves the colours alone but
    // still sets the status.
    if (!icon || icon->transform().childCount() == 0) return nullptr;
    return &icon->transform().GetChild(0)->gameObject();
}

}  // namespace

namespace {
// A missing record or an index outside DataPlayer counts as not owned. Buttons use it through
// Owned, and UnbuiltNotice passes it on directly while there are no buttons.
bool CostumeOwned(int stt) {
    const PlayerDataContain* record = shop::Record();
    return record && stt >= 0 && size_t(stt) < record->DataPlayer.size() &&
           record->DataPlayer[size_t(stt)].playerStatus == PlayerStatus::Unlock;
}
}  // namespace

bool ButtonCostume::Owned() const {
    return CostumeOwned(STT);
}

// Goes by Type, which CopyData takes from the table row, so the answer holds once CopyData has
// run.
bool ButtonCostume::Equipped() const {
    const PlayerDataContain* record = shop::Record();
    return record && record->CurrentPlayer == Type;
}

eng::Button* ButtonCostume::ClickArea() const {
    return SkinButton.get();
}

eng::Transform* ButtonCostume::Breather() const {
    return ImagePlayer ? &ImagePlayer->transform() : nullptr;
}

void ButtonCostume::CopyData() {
    // The name is the layout's, from the button's "Name Shadow" text.
    if (eng::Transform* label = transform().Find("Name Shadow"))
        if (auto* text = label->gameObject().GetComponent<eng::Text>()) Name = text->text;
    const DataDefault* tables = shop::Tables();
    if (tables && STT >= 0 && size_t(STT) < tables->DataPlayer.size()) {
        const PlayerDataDefault& row = tables->DataPlayer[size_t(STT)];
        // The row's type replaces the one set before, and must do so ahead of the icon step below,
        // which builds the picture's path from Type.
        Type = row.Type;
        CoinUnlock = row.CoinUnlock;
        LevelUnlock = row.LevelUnlock;
    }
    Status = Owned() ? PlayerStatus::Unlock : PlayerStatus::Lock;
    if (eng::GameObject* icon = IconCopy(ImageSkin)) {
        if (Status == PlayerStatus::Unlock)
            shop::Untint(*icon, PictureOf(Type));
        else
            shop::Tint(*icon, kSilhouette);
    }
}

void ButtonCostume::Equip() {
    if (DataManager* data = Data()) data->SaveCurrentSkin(Type, STT);
}

void ButtonCostume::ShowOnStore() {
    if (UiCostume* store = CostumeStoreOf(*this)) {
        store->CurrentType = Type;
        store->ShowInfo(AccherPoint, ImagePlayer.get(), Type, Name, Status, UnlockType, CoinUnlock,
                        LevelUnlock);
    }
}

void ButtonCostume::ShowUnlockDialog() {
    UiController* ui = UiController::Instance;
    auto* dialog = ui ? dynamic_cast<UiUnlockGun*>(ui->UiUnlockGun.get()) : nullptr;
    if (!dialog) return;
    // Fills the dialog before it is shown. The false marks a costume; the gun store passes true to
    // the same dialog.
    dialog->ShowInfo(PictureOf(Type), Name, false);
    dialog->Onshow();
}

eng::GameObject* ParentCostume::Item(size_t i) const {
    return buttonCostumes[i] ? &buttonCostumes[i]->gameObject() : nullptr;
}

void ParentCostume::BeforeShow(size_t i) {
    if (buttonCostumes[i]) buttonCostumes[i]->OnStart();
}

void UiCostume::Awake() {
    GameManager* manager = GameManager::Instance;
    if (!manager || !manager->AdsController) return;
    // The costume unlocked is the one selected when the reward is delivered. An empty selection
    // leaves the callback without effect.
    manager->AdsController->SetRewardTarget(
        AdType::UnlockHero,
        [this] {
            if (ButtonCostumeSelected) ButtonCostumeSelected->UnlcokHero();
        },
        this);
}

void UiCostume::Onshow() {
    SetFading(true);
    if (UiController* ui = UiController::Instance) ui->EventFading([this] { OpenStore(); }, kFade);
    MineSDKManager::Instance().ShowInters();
    MineSDKManager::Instance().HidenBanner();
    // Without a controller there is no fade to run OpenStore, so it is called here, after the two
    // SDK calls.
    if (!UiController::Instance) OpenStore();
}

void UiCostume::OpenStore() {
    BindOnce();
    // Makes the first ShowInfo of this opening return before the panel part, so the automatic
    // selection leaves the panel shut.
    FistOpent = false;
    ResetStage();
    UiBase::Onshow();
    SetFading(false);
    StartPages();

    const PlayerDataContain* record = shop::Record();
    // The gun of an earlier opening goes back first, since the equipped gun may have changed in
    // the gun store meanwhile.
    shop::Despawn(Gunload);
    if (record) {
        const std::string path = "UiGun/" + EnumName(record->CurrentGun);
        const eng::GameObject* prefab = eng::Resources::TryLoad(path);
        scaleGun = prefab ? prefab->transform().localScale().x : 1;
        Gunload = shop::Spawn(path, ParentGun.get());
        if (Gunload) {
            Gunload->transform().SetLocalScale({scaleGun, scaleGun, 1});
            // Stays hidden until SpawSkin has a model to hold it.
            Gunload->SetActive(false);
        }
    }
    // Both names refer to one object. Close despawns it through Gunload and just resets Gun, so it
    // goes to the pool once.
    Gun = Gunload;

    SetPair(TextCoin, TextCoinShadow, "0");
    if (UiController* ui = UiController::Instance) ui->DeactiveUi(false);
    if (record) CountCoins(0, record->Coin, kOpenCount);
    OnEndDrag();
    PlayStage(kLampBodySettle);
}

void UiCostume::SpawSkin(game::PlayerType playerType) {
    // The gun leaves the old model before it goes back to the pool.
    ReleaseFlash();
    if (Gunload && ParentGun) Gunload->transform().SetParent(ParentGun.get(), false);
    shop::Despawn(Skin);
    Skin = shop::Spawn(PictureOf(playerType), Skintf.get());
    // If no model could be spawned, the gun stays where it was parked and HoldGun is not called.
    if (!Skin) return;
    Skin->transform().SetLocalScale({1, 1, 1});
    if (Gunload) {
        Gunload->SetActive(true);
        // Makes the scale even again from its x value after the change of parent: 0.8, 0.5, 2
        // becomes 0.8, 0.8, 1.
        float s = Gunload->transform().localScale().x;
        Gunload->transform().SetLocalScale({s, s, 1});
    }
    HoldGun();
}

void UiCostume::ShowInfo(eng::Vec3 /*rec*/, const eng::Image* /*imagePlayer*/,
                         game::PlayerType playerType, const std::string& name, PlayerStatus status,
                         game::UnlockType unlockType, int CoinUnlock, int LevelUnlock) {
    SpawSkin(playerType);
    // The bonus is worked out from the enum's number, not read from a table: value 0 shows 10 and
    // value 31 shows 320. Reordering PlayerType would change the numbers shown.
    SetPair(TextHp, TextHpShadow,
            shop::Format(FormatHp, {std::to_string(10 * int(playerType) + 10)}));
    // Model and hit points are already updated here; the first call after opening stops before the
    // unlock rows.
    if (!FistOpent) {
        FistOpent = true;
        return;
    }
    ShowUnlockState(status == PlayerStatus::Unlock, unlockType, CoinUnlock, LevelUnlock, name,
                    PictureOf(playerType));
}

// Shuts the panel while the list moves; the next ShowInfo opens it again through ShowUnlockState.
void UiCostume::OnStartDrag() {
    HideInfo(0.2f);
}

void UiCostume::Close() {
    SetFading(true);
    Deselect();
    // Has to come after Deselect, because SetSelectedButton copies the outgoing selection into
    // this field.
    CurrentButtonCostume.reset();
    // Held back until the fade calls it, so the stage stays up until then. Without a controller
    // the same steps run at once.
    auto atDark = [this] {
        MineSDKManager::Instance().ShowBanner("0");
        StopStage();
        UiBase::Close();
        if (Scroller) Scroller->SetEnabled(false);
        ReleaseFlash();
        // The flash leaves the gun, then the gun leaves the model's hand, and then it can go to
        // the pool without taking the one or staying tied to the other.
        if (Gunload && ParentGun) Gunload->transform().SetParent(ParentGun.get(), false);
        shop::Despawn(Gunload);
        Gun.reset();
        if (UiController* ui = UiController::Instance) ui->BackUiHome();
        SetFading(false);
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(atDark, kFade);
    else
        atDark();
}

// Keeps the outgoing button before overwriting it: going from A to B leaves A in
// CurrentButtonCostume. The button has to be a ButtonCostume or null, as the cast does not check.
void UiCostume::SetSelectedButton(StoreButton* button) {
    CurrentButtonCostume = ButtonCostumeSelected;
    ButtonCostumeSelected = static_cast<ButtonCostume*>(button);
}

// Type is filled in by CopyData, so a search before that compares the layout's values. Null if no
// button matches.
ButtonCostume* UiCostume::FindButton(game::PlayerType type) const {
    for (const auto& page : ListParentCostumes)
        if (page)
            for (const auto& button : page->buttonCostumes)
                if (button && button->Type == type) return button.get();
    return nullptr;
}

// Uses the enum's number as the item index, and 0 when there is no record.
int UiCostume::EquippedIndex() const {
    const PlayerDataContain* record = shop::Record();
    return record ? int(record->CurrentPlayer) : 0;
}

// Collects borrowed pointers in page order and leaves out empty slots, so a position in this list
// need not equal a button's STT.
std::vector<StoreButton*> UiCostume::Buttons() const {
    std::vector<StoreButton*> all;
    for (const auto& page : ListParentCostumes)
        if (page)
            for (const auto& button : page->buttonCostumes)
                if (button) all.push_back(button.get());
    return all;
}

bool UiCostume::UnbuiltNotice(std::string_view layout) {
    const DataDefault* tables = shop::Tables();
    return AnySlotNotice(layout, "ButtonCostume", tables ? &tables->DataPlayer : nullptr,
                         &CostumeOwned);
}

}  // namespace game
