/*
 * Runs the power-up pick of endless mode as a small open, pick and close cycle. Onshow pauses the
 * play controller's mySequence, draws three kinds and, behind a fade, enables the canvas and
 * slides the cards in. A pressed card comes back through EventButtonIteam, which changes the gun,
 * hero, play controller or stored settings and then closes. Close refills the bullets behind a
 * second fade and restarts mySequence a second later. closing_ spans the time from a pick to the
 * next opening or reset, and turns away further picks and redraws.
 */
#include "game/screens/ingame/UiEnless.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/ButtonItem.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

namespace {

UiHeartBar* Hud() {
    UiController* ui = UiController::Instance;
    return ui ? ui->UiHeartBar.get() : nullptr;
}

// RandomItem casts 0 to 8 straight to IteamEndlessType, so this has to match the enum's kinds,
// nine of which the switches below handle.
constexpr int kKinds = 9;
// The gun's bullets grow only from this many or fewer, so a volley stays at most 9.
constexpr int kBulletsGrowUpTo = 7;
// Compared before the cut, so a ShotSpeed already at or below this stays as it is.
constexpr float kFastestShot = 0.1f;

}  // namespace

void UiEnless::Awake() {
    // A reward can arrive at any moment through this route; NewDraw itself decides whether the
    // picker can still use it.
    if (AdsController* ads = Ads())
        ads->SetRewardTarget(
            AdType::RefesgItem, [this] { NewDraw(); }, this);
}

void UiEnless::OnPooling() {
    TakeDown(*this);
    closing_ = false;
    // Close's delayed restart of mySequence has this object as its target, so a reset within that
    // second cancels it instead of letting it start the sequence afterwards.
    Kill(this);
}

void UiEnless::Onshow() {
    SetFading(true);
    closing_ = false;
    GamePlayController* play = GamePlayController::Instance;
    if (play) play->mySequence.Pause();
    // Onshow runs for every opening, but the button needs its handler once.
    if (!Setup) {
        Setup = true;
        if (ButtonRefesh)
            ButtonRefesh->SetUpEvent([this] {
                // The reward comes back later, so the callback holds a Ref and tests it rather
                // than capturing a raw pointer.
                eng::Ref<UiEnless> self(this);
                MineSDKManager::Instance().ShowReward([self] {
                    if (self) self->NewDraw();
                });
            });
    }
    RandomItem();
    // Hidden until the cards have slid in and a video is known to be loaded; AnimationItem turns
    // it on.
    if (ButtonRefesh) ButtonRefesh->gameObject().SetActive(false);
    FadeThrough(
        [this] {
            // Gone home during the fade: the run is over and there is nothing to pick for.
            GamePlayController* p = GamePlayController::Instance;
            if (!p || p->GameState != GameState::Running) {
                // No Close follows on this path, so the flag raised at the top of Onshow is
                // lowered here.
                SetFading(false);
                return;
            }
            if (UiCanvans) UiCanvans->SetEnabled(true);
            AnimationItem();
        },
        0.2f);
    MineSDKManager::Instance().ShowBanner("0");
    MineSDKManager::Instance().ShowInters();
}

void UiEnless::RandomItem() {
    randomItem.clear();
    for (int kind = 0; kind < kKinds; ++kind)
        randomItem.push_back(kind);
    IteamEndlessType drawn[3];
    for (auto& type : drawn) {
        // The upper bound is exclusive and shrinks with the pool, so kinds cannot repeat: index 4
        // first takes kind 4, and index 4 again then finds kind 5.
        int index = eng::Random::Range(0, int(randomItem.size()));
        type = IteamEndlessType(randomItem[size_t(index)]);
        randomItem.erase(randomItem.begin() + index);
    }
    ItemType1 = drawn[0];
    ItemType2 = drawn[1];
    ItemType3 = drawn[2];
    for (size_t i = 0; i < 3 && i < ListbuttonItems.size(); ++i)
        if (ListbuttonItems[i]) ListbuttonItems[i]->Onstart(drawn[i]);
}

void UiEnless::AnimationItem() {
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
    Sequence slide = NewSequence(&gameObject());
    const std::pair<eng::Ref<eng::RectTransform>*, float> places[] = {
        {&RecButtonItem1, -330}, {&RecButtonItem2, 0}, {&RecButtonItem3, 332}};
    // All cards go off to the side before the first one moves; the tweens run one after another,
    // so a later card would otherwise wait in full view.
    for (auto [rect, x] : places)
        if (*rect) (*rect)->anchoredPosition.x = 1000;
    for (auto [rect, x] : places)
        if (*rect) slide.Append(AnchorPosX(**rect, x, 0.1f));
    slide.AppendCallback([this] {
        AdsController* ads = Ads();
        if (!ButtonRefesh || !(ads && ads->VideoRewardIsLoaded())) return;
        ButtonRefesh->gameObject().SetActive(true);
        eng::Transform& button = ButtonRefesh->transform();
        // A redraw finds the button still pulsing. Stopping that and restoring scale 1 lets the
        // new pulse start from the normal size.
        Kill(&button);
        button.SetLocalScale({1, 1, 1});
        Breathe(button, 1.1f, *this);
    });
}

void UiEnless::NewDraw() {
    // A reward that arrives after a pick must not swap the cards, even though the canvas stays
    // enabled until the fade turns it off.
    if (!shown() || closing_) return;
    RandomItem();
    AnimationItem();
}

void UiEnless::EventButtonIteam(IteamEndlessType type) {
    // One offer per picker: a second button pressed during the close takes nothing.
    if (closing_) return;
    ApplyEffect(type);
    Close();
}

// A missing gun, hero, controller or HUD skips just its own part of the effect.
void UiEnless::ApplyEffect(IteamEndlessType type) {
    GamePlayController* play = GamePlayController::Instance;
    PlayerController* hero = play ? play->PlayerController.get() : nullptr;
    GunController* gun = hero ? hero->Gun.get() : nullptr;
    UiHeartBar* hud = Hud();
    switch (type) {
        case IteamEndlessType::AddBullet:
        case IteamEndlessType::AddDoubleBullet:
            // The limit is tested before adding: 7 with the double bonus becomes 9, while 8 stays
            // 8.
            if (gun && gun->TotalBullet <= kBulletsGrowUpTo)
                gun->TotalBullet += type == IteamEndlessType::AddBullet ? 1 : 2;
            break;
        case IteamEndlessType::ShortGun:
            // ShootType holds a single value, so this replaces a machine gun picked earlier, and
            // the reverse.
            if (gun) gun->ShootType = ShootType::ShortGun;
            break;
        case IteamEndlessType::MachineGun:
            if (gun) gun->ShootType = ShootType::MachineGun;
            break;
        case IteamEndlessType::AddDamage:
            if (gun) gun->Damage += 2;
            break;
        case IteamEndlessType::AddCoin:
            if (play) play->XCoin += 1;
            // The HUD reads XCoin again when told, so the new value has to be in place first.
            if (hud) hud->EventCoinEnless();
            break;
        case IteamEndlessType::AddProtect:
            if (hero) hero->CountPeotect += 1;
            if (hud) hud->EventProtectEndless();
            break;
        case IteamEndlessType::AddSpine:
            if (DataManager* data = DataManager::Instance)
                data->Data().GameSetting.SpineProcess = 0;
            break;
        case IteamEndlessType::AddSpeedShot:
            if (gun && gun->ShotSpeed > kFastestShot) gun->ShotSpeed -= 0.05f;
            break;
    }
}

void UiEnless::Close() {
    closing_ = true;
    SetFading(true);
    FadeThrough(
        [this] {
            if (UiCanvans) UiCanvans->SetEnabled(false);
            UiHeartBar* hud = Hud();
            if (hud) hud->DeactiveBoss();
            GamePlayController* play = GamePlayController::Instance;
            // BulletPolling reads MaxBullet for both the icons and the label, so the refill comes
            // before it.
            if (play) play->MaxBullet = 7;
            if (hud) hud->BulletPolling();
            SetFading(false);
            DelayedCall(1, [] {
                if (GamePlayController* p = GamePlayController::Instance) p->mySequence.Play();
            }).SetTarget(this);
        },
        0.2f);
}

std::string UiEnless::TitleOf(IteamEndlessType type) const {
    // The enum value is the index into the layout's list; a list too short for it gives an empty
    // title.
    size_t i = size_t(type);
    return i < Titles.size() ? Words(Titles[i]) : std::string();
}

std::string UiEnless::DescriptionOf(IteamEndlessType type) const {
    size_t i = size_t(type);
    return i < Descriptions.size() ? Words(Descriptions[i]) : std::string();
}

const std::string& UiEnless::SpriteOf(IteamEndlessType type) const {
    switch (type) {
        case IteamEndlessType::AddBullet:
            return SpriteAddBullet;
        case IteamEndlessType::ShortGun:
            return SpriteShortGun;
        case IteamEndlessType::MachineGun:
            return SpriteMachineGun;
        case IteamEndlessType::AddDamage:
            return SpriteAddDamage;
        case IteamEndlessType::AddCoin:
            return SpriteAddCoin;
        case IteamEndlessType::AddProtect:
            return SpriteProtect;
        case IteamEndlessType::AddSpine:
            return SpriteAddSpine;
        case IteamEndlessType::AddDoubleBullet:
            return SpriteDoubleBullet;
        case IteamEndlessType::AddSpeedShot:
            return SpriteGunSpeed;
    }
    // Reached by a value outside the nine kinds; a reference return needs some existing string.
    return SpriteAddBullet;
}

}  // namespace game
