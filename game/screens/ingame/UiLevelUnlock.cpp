/*
 * Looks up the gun or costume that belongs to the next map, fills the offer with it, records the
 * unlock and hands over to the end screen. Onshow resets the state and calls GetData, which picks
 * a row; ShowGun or ShowCostume fills the panel and leaves CheckUnlock to settle how it is paid. A
 * press runs from EventUnlock to EventAdsUnlock, which writes the player's record, and Close fades
 * out. UnlockGun, GunUnlock, PlayerType, UnlockType and Coin carry the choice from the filling to
 * the grant, while granted_ and closing_ keep late or repeated results out.
 */
#include "game/screens/ingame/UiLevelUnlock.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"

namespace game {

using namespace eng::tween;

namespace {

// World units of a costume's look to canvas pixels.
constexpr float kPixelsPerUnit = 100;

void SetText(const eng::Ref<eng::Text>& text, const std::string& s) {
    if (text) text->text = s;
}

void Show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

UiTutorial* Tutorial() {
    UiController* ui = UiController::Instance;
    return ui ? ui->UiTutorial.get() : nullptr;
}

// Null until a DataManager exists, so callers test the record before using it.
PlayerDataContain* CurrentRecord() {
    return DataManager::Instance ? &DataManager::Instance->Data() : nullptr;
}

void PlaySpin() {
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
}

}  // namespace

// A video's reward can come in through this target as well as through the callback given to
// ShowReward in EventUnlock. Both ask TakesResult, so once one has granted the item the other does
// nothing.
void UiLevelUnlock::Awake() {
    if (AdsController* ads = Ads())
        ads->SetRewardTarget(
            AdType::UnlockIteamLevel,
            [this] {
                if (TakesResult()) EventAdsUnlock();
            },
            this);
}

void UiLevelUnlock::OnPooling() {
    TakeDown(*this);
    closing_ = false;
    // The light turns in an endless loop, which has no end of its own and needs an explicit kill.
    if (LightEffect) Kill(LightEffect.get());
}

void UiLevelUnlock::Onshow() {
    Coin = 0;
    closing_ = granted_ = false;
    PlayerDataContain* record = CurrentRecord();
    if (record && !record->GameSetting.TutorialCOmplete)
        if (UiTutorial* tutorial = Tutorial()) tutorial->StartTurial(4);
    SetFading(true);
    // Onshow runs for each offer, but the buttons need their handlers only once.
    if (!setup) {
        setup = true;
        if (ButonClose) ButonClose->SetUpEvent([this] { Close(); });
        if (ButtonUnlock) ButtonUnlock->SetUpEvent([this] { EventUnlock(); });
    }
    GetData();
    // Left false for the next GetData, because ShowGun and ShowCostume only ever raise this flag
    // and GetData reads it as "something locked was found".
    CanUnlockIteam = false;
}

// Tries the gun of the next level first and the costume only if that gun is absent or no longer
// locked. If neither is locked, the screen is never enabled and the victory moves straight on.
void UiLevelUnlock::GetData() {
    UnlockGun = false;
    Show(GunInfo, false);
    Show(SkinInfo, false);
    DataManager* data = DataManager::Instance;
    GamePlayController* play = GamePlayController::Instance;
    if (!data || !data->PlayerData || !play) return;
    const DataDefault& tables = data->PlayerData->DataDefault;
    // With IndexMap 4 the search is for rows whose LevelUnlock is 5. Only the first matching row
    // of each table is looked at.
    int next = play->IndexMap + 1;

    auto gun = std::find_if(tables.Guns.begin(), tables.Guns.end(),
                            [next](const GunDataDefault& row) { return row.LevelUnlock == next; });
    if (gun != tables.Guns.end()) ShowGun(*gun);
    // Tests the flag and not whether a row was found: ShowGun fills its panel for an owned gun
    // too, but raises the flag only for a locked one.
    if (!CanUnlockIteam) {
        auto costume =
            std::find_if(tables.DataPlayer.begin(), tables.DataPlayer.end(),
                         [next](const PlayerDataDefault& row) { return row.LevelUnlock == next; });
        if (costume != tables.DataPlayer.end()) ShowCostume(*costume);
    }
    if (!CanUnlockIteam) {
        // Nothing left to offer: the victory goes on to the end screen, and the fade flag set on
        // the way in must not stay behind, or the back key would stay dead.
        SetFading(false);
        CompleteTutorial();
        ShowEndGame();
        return;
    }

    if (ButtonUnlock) ButtonUnlock->gameObject().SetActive(true);
    Show(UnlockSucsset, false);
    PlaySpin();
    FadeThrough(
        [this] {
            // Gone home during the fade: the offer goes with the run.
            GamePlayController* p = GamePlayController::Instance;
            if (!p || p->GameState == GameState::Idle) {
                SetFading(false);
                return;
            }
            MineSDKManager::Instance().ShowBigNative();
            MineSDKManager::Instance().ShowInters();
            // The canvas comes on only inside the fade's callback, after the texts, pictures and
            // price have been filled in.
            if (UiCanvans) UiCanvans->SetEnabled(true);
            if (LightEffect) {
                Kill(LightEffect.get());
                // Each offer starts from the same angle. -1080 degrees are three whole turns, 54
                // degrees a second over 20 s, so the loop ends where it began and restarts without
                // a jump.
                LightEffect->SetLocalRotation(0);
                RotateLocal(*LightEffect, -1080, 20).SetEase(Ease::Linear).SetLoops(-1);
            }
            for (eng::Transform* tf :
                 {ButtonUnlock ? &ButtonUnlock->transform() : nullptr,
                  ImageIteamUnlock ? &ImageIteamUnlock->transform() : nullptr}) {
                if (!tf) continue;
                // The old pulse is stopped and the size put back to 1 first; otherwise the new
                // pulse would start from whatever size the last one had reached.
                Kill(tf);
                tf->SetLocalScale({1, 1, 1});
                Breathe(*tf, 1.1f, *this);
            }
        },
        0.2f);
}

// The gun's enum value serves as the index into both the record's guns and ListGun, so those lists
// must keep the enum's order. Each use is checked against the list's length.
void UiLevelUnlock::ShowGun(const GunDataDefault& row) {
    PlayerDataContain* record = CurrentRecord();
    GunUnlock = row.GunName;
    size_t index = size_t(GunUnlock);
    if (record && index < record->Guns.size() && record->Guns[index].GunStatus == GunStatus::Lock)
        CanUnlockIteam = true;
    GamePlayController* play = GamePlayController::Instance;
    GunController* gun =
        play && index < play->ListGun.size() ? play->ListGun[index].get() : nullptr;
    // The picture is borrowed from the gun's own world sprite, tint included; if any link in the
    // chain is absent, the image keeps what it had.
    if (ImageIteamUnlock && gun && gun->sp && gun->sp->sprite()) {
        ImageIteamUnlock->sprite = gun->sp->sprite()->name;
        ImageIteamUnlock->color = gun->sp->color;
        ImageIteamUnlock->SetNativeSize();
    }
    Show(ImageIteamUnlock ? eng::Ref<eng::GameObject>(&ImageIteamUnlock->gameObject()) : nullptr,
         true);
    if (SkinPicture) SkinPicture->gameObject().SetActive(false);
    UnlockGun = true;
    SetText(Des, Words(desgun));
    Show(GunInfo, true);
    SetText(TextNameGun, Words(LabelName) + EnumName(GunUnlock));
    // The stats shown are those of the first level row, so the list must be known to hold one
    // before [0] is read.
    if (!row.GunLevel.empty()) {
        SetText(TextDamge, Words(LabelDamage) + std::to_string(row.GunLevel[0].Damage));
        SetText(TextBullet, Words(LabelBullet) + std::to_string(row.GunLevel[0].TotalBullet));
    }
    CheckUnlock(row.CoinUnlock);
}

// The costume's enum value indexes the record and NameSpriteHero alike, with a bounds check for
// each. This can run right after ShowGun, so it has to undo what that method set.
void UiLevelUnlock::ShowCostume(const PlayerDataDefault& row) {
    PlayerDataContain* record = CurrentRecord();
    PlayerType = row.Type;
    size_t index = size_t(PlayerType);
    if (record && index < record->DataPlayer.size() &&
        record->DataPlayer[index].playerStatus == PlayerStatus::Lock)
        CanUnlockIteam = true;
    // The costume is what the screen now shows and prices, so it is what the unlock grants,
    // even when the gun of the same level (already owned) was looked at first.
    UnlockGun = false;
    // ShowGun may have opened the gun's panel a moment ago.
    Show(GunInfo, false);
    GamePlayController* play = GamePlayController::Instance;
    if (play && index < play->NameSpriteHero.size())
        DrawCostume("Player/" + play->NameSpriteHero[index]);
    SetText(Des, Words(desSkin));
    Show(SkinInfo, true);
    SetText(TextNamSkin, Words(LabelName) + Words(row.Description));
    // The health figure is computed from the enum value, not read from the row: a type with value
    // 3 shows 30 before the unit. Reordering the enum would change the number.
    SetText(TextHp, Words(LabelHp) + std::to_string(int(PlayerType) * 10) + UnitHp);
    CheckUnlock(row.CoinUnlock);
}

// Rebuilds the picture from scratch: clears the holder, reads the sprites of the look's direct
// children and makes one interface image for each. If the look can't be loaded, the holder stays
// empty.
void UiLevelUnlock::DrawCostume(const std::string& look) {
    if (ImageIteamUnlock) ImageIteamUnlock->gameObject().SetActive(false);
    if (!SkinPicture) return;
    eng::Transform& holder = *SkinPicture;
    holder.gameObject().SetActive(true);
    eng::Scene& scene = gameObject().scene();
    // Destruction has to be immediate, because the loop ends only when the child count falls on
    // each pass.
    while (holder.childCount() > 0)
        scene.DestroyImmediate(&holder.GetChild(holder.childCount() - 1)->gameObject());
    const eng::GameObject* source = eng::Resources::TryLoad(look);
    if (!source) return;
    // The look's parts in their drawing order.
    std::vector<const eng::SpriteRenderer*> parts;
    for (size_t i = 0; i < source->transform().childCount(); ++i)
        if (auto* part =
                source->transform().GetChild(i)->gameObject().GetComponent<eng::SpriteRenderer>())
            if (part->sprite()) parts.push_back(part);
    // Interface images are drawn in sibling order, so the pieces must be created from the lowest
    // sortingOrder up. The stable sort keeps the child order among equal values.
    std::stable_sort(parts.begin(), parts.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (const eng::SpriteRenderer* part : parts) {
        const eng::Transform& from = part->gameObject().transform();
        eng::GameObject* piece = scene.CreateObject(part->gameObject().name, &holder, true);
        auto& rect = static_cast<eng::RectTransform&>(piece->transform());
        // An image is centred on its rectangle, a world sprite drawn around its pivot.
        eng::Vec3 p = from.localPosition(), scale = from.localScale();
        eng::Vec2 centre = (part->sprite()->boundsMin + part->sprite()->boundsMax) * 0.5f;
        // The sprite's centre offset is scaled before it is added. A part at x 0.5 with scale 2
        // and bounds from 0 to 0.4 has its centre at 0.2, giving (0.5 + 0.2 * 2) * 100 = 90
        // pixels.
        rect.anchoredPosition = {(p.x + centre.x * scale.x) * kPixelsPerUnit,
                                 (p.y + centre.y * scale.y) * kPixelsPerUnit};
        rect.SetLocalScale(from.localScale());
        auto* image = piece->AddComponent<eng::Image>();
        image->sprite = part->sprite()->name;
        image->color = part->color;
        // The pieces are only a picture and must not catch presses meant for the buttons.
        image->raycastTarget = false;
        image->SetNativeSize();
    }
}

// The price also encodes the way of paying: 1 is free by level, 0 is a video, and anything else is
// an amount of coins. All three markers are hidden first so that just one is left showing.
void UiLevelUnlock::CheckUnlock(int price) {
    PlayerDataContain* record = CurrentRecord();
    Show(CoinUnlock, false);
    Show(AdsUnlock, false);
    Show(LevelUnlock, false);
    auto buttonSprite = [this](const std::string& sprite) {
        if (ImageButtonUnlock && !sprite.empty()) ImageButtonUnlock->sprite = sprite;
    };
    if (price == 1) {
        UnlockType = UnlockType::Level;
        Show(LevelUnlock, true);
        CanUnlock = true;
    } else if (price == 0) {
        UnlockType = UnlockType::Ads;
        Show(AdsUnlock, true);
        buttonSprite(ButtonOn);
        CanUnlock = true;
    } else {
        UnlockType = UnlockType::Coin;
        Coin = price;
        SetPair(TextCoinUnlock, TextCoinUnlockShadow, std::to_string(price));
        Show(CoinUnlock, true);
        // With a price of 500 and 300 coins this is false, so the button gets its off picture and
        // can't be pressed. Without a record it is false too.
        CanUnlock = record && record->Coin >= price;
        buttonSprite(CanUnlock ? ButtonOn : ButtonOff);
    }
    if (ButtonUnlock && ButtonUnlock->Button) ButtonUnlock->Button->SetInteractable(CanUnlock);
}

bool UiLevelUnlock::TakesResult() const {
    return shown() && !closing_ && !granted_;
}

void UiLevelUnlock::EventUnlock() {
    if (!CanUnlock || !TakesResult()) return;
    // Coins and level need no wait, so they go straight to the grant.
    if (UnlockType != UnlockType::Ads) {
        EventAdsUnlock();
        return;
    }
    // The video outlasts this call, and the offer may be closed or gone when the reward comes;
    // hence the Ref and the second look at TakesResult.
    eng::Ref<UiLevelUnlock> self(this);
    MineSDKManager::Instance().ShowReward([self] {
        if (self && self->TakesResult()) self->EventAdsUnlock();
    });
}

// Every kind of payment ends here, not just videos. It marks the item unlocked in the record,
// makes it the current one and then charges for it.
void UiLevelUnlock::EventAdsUnlock() {
    if (granted_) return;
    // Raised before anything is written, so a second call can neither write nor charge again.
    granted_ = true;
    PlayerDataContain* record = CurrentRecord();
    if (record && !record->GameSetting.TutorialCOmplete)
        if (UiTutorial* tutorial = Tutorial()) {
            tutorial->EndTutorial5();
            tutorial->StartTurial(5);
        }
    PlaySpin();
    if (record) {
        // UnlockGun tells which of the two choices the screen ended on; GunUnlock and PlayerType
        // may both have been set by the same GetData.
        if (UnlockGun) {
            size_t index = size_t(GunUnlock);
            if (index < record->Guns.size()) record->Guns[index].GunStatus = GunStatus::Unlock;
            record->CurrentGun = GunUnlock;
        } else {
            size_t index = size_t(PlayerType);
            if (index < record->DataPlayer.size())
                record->DataPlayer[index].playerStatus = PlayerStatus::Unlock;
            record->CurrentPlayer = PlayerType;
        }
    }
    // Only a coin offer costs anything. Coin holds the price set in CheckUnlock and is added as a
    // negative amount.
    if (UnlockType == UnlockType::Coin && DataManager::Instance)
        DataManager::Instance->AddCoinNormal(-Coin);
    if (ButtonUnlock) ButtonUnlock->gameObject().SetActive(false);
    Show(UnlockSucsset, true);
}

void UiLevelUnlock::Close() {
    if (closing_ || !shown()) return;
    // Raised before the fade starts, so a second press or a late reward during the fade is turned
    // away.
    closing_ = true;
    FadeThrough(
        [this] {
            MineSDKManager::Instance().ShowBanner("0");
            if (UiCanvans) UiCanvans->SetEnabled(false);
            if (LightEffect) Kill(LightEffect.get());
            SetFading(false);
            CompleteTutorial();
            ShowEndGame();
        },
        0.2f);
}

void UiLevelUnlock::CompleteTutorial() {
    DataManager* data = DataManager::Instance;
    if (!data) return;
    PlayerDataContain& record = data->Data();
    if (record.GameSetting.TutorialCOmplete) return;
    // Checked above and set here, so the tutorial's end and the switch to the STUDENT costume
    // happen once per record, however many victories follow.
    record.GameSetting.TutorialCOmplete = true;
    if (UiTutorial* tutorial = Tutorial()) tutorial->EndTutorial6();
    record.CurrentPlayer = PlayerType::STUDENT;
}

}  // namespace game
