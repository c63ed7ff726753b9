/*
 * Offers a revival against a countdown from seven, with one bullet thrown away per step. Onshow
 * resets through OnPooling, darkens the mask and starts Tick, which schedules itself again every
 * second. A reward goes through GrantRevival and EventRevival to the player's Revival; a refusal,
 * or the landing of the last bullet, goes through Close to the gun suggestion or the end screen.
 * Revivaled and closing_ decide whether a result still counts, so an offer has a single outcome.
 */
#include "game/screens/ingame/UiRevival.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/MineSDKManager.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

namespace {

// The bullets' flight: a turn and a hop to the right, in canvas pixels.
constexpr float kBulletFlight = 0.75f;
constexpr float kBulletHop = 300;
constexpr float kBulletArc = 200;

void ClickSound() {
    if (SoundController* sound = Sound()) sound->PlayEffect(sound->UiClick);
}

}  // namespace

// The reward may arrive here or through the callback in EventButtonRevival. GrantRevival sets
// Revivaled, which makes TakesResult refuse the second one.
void UiRevival::Awake() {
    if (AdsController* ads = Ads())
        ads->SetRewardTarget(
            AdType::Revival,
            [this] {
                if (TakesResult()) GrantRevival();
            },
            this);
}

void UiRevival::OnPooling() {
    TimeCount = 7;
    OnShowed = Revivaled = false;
    TakeDown(*this);
    if (ButtonNoThanks) ButtonNoThanks->gameObject().SetActive(false);
    // A countdown step or automatic close left from an earlier offer must not reach this one.
    countdown_.Kill();
    Kill(this);
}

void UiRevival::Onshow() {
    SetFading(true);
    ClosedPress = false;
    // Has to come before the canvas is enabled and OnShowed is set, since it takes the screen down
    // and clears that flag.
    OnPooling();
    // OnPooling doesn't touch this flag; left up from the last close, it would block both rewards
    // and closing.
    closing_ = false;
    if (!setup_) {
        setup_ = true;
        if (ButtonRevival) ButtonRevival->SetUpEvent([this] { EventButtonRevival(); });
        if (ButtonNoThanks) ButtonNoThanks->SetUpEvent([this] { EventButtonNoThanks(); });
    }
    if (ButtonRevival) {
        eng::Transform& button = ButtonRevival->transform();
        Kill(&button);
        button.SetLocalScale({1, 1, 1});
        Breathe(button, 1.1f, *this);
    }
    if (UiCanvans) UiCanvans->SetEnabled(true);
    OnShowed = true;
    if (TextCountDown) TextCountDown->text = std::to_string(TimeCount);  // 7, from OnPooling
    for (auto& bullet : ListBullet)
        if (bullet) bullet->gameObject().SetActive(true);
    if (SoundController* sound = Sound()) sound->SoundHomeVolum(0, 0.1f);
    // The countdown waits for the mask's fade, so no second is lost while the screen is still
    // darkening.
    auto start = [this] {
        ClickSound();
        CountDown();
    };
    if (ImageMask) {
        ImageMask->color = {0, 0, 0, 0};
        ColorTo(*ImageMask, {0, 0, 0, 0.95f}, 0.2f).OnComplete(start);
    } else {
        start();
    }
    MineSDKManager::Instance().ShowBigNative();
    MineSDKManager::Instance().ShowInters();
}

void UiRevival::CountDown() {
    if (Revivaled) return;
    Tick();
}

// One step per second. The first call turns 7 into 6, shows 6 and throws bullet 6; the seventh
// shows 0 and throws bullet 0. The call after that finds zero and ends the chain.
void UiRevival::Tick() {
    if (TimeCount <= 0) return;
    int before = TimeCount;
    TimeCount -= 1;
    // The step from 5 to 4 is the third, about two seconds after the first, so the refusal can't
    // be pressed right away.
    if (before == 5 && ButtonNoThanks) {
        if (TextButtonNoThanks) {
            TextButtonNoThanks->color = {1, 1, 1, 0};
            Fade(*TextButtonNoThanks, 1, 0.5f);
        }
        ButtonNoThanks->gameObject().SetActive(true);
    }
    if (ImageHeart) PunchScale(*ImageHeart, {0.2f, 0.2f, 1}, 0.25f, 10, 1);
    if (TextCountDown) TextCountDown->text = std::to_string(TimeCount);
    ClickSound();
    if (size_t(TimeCount) < ListBullet.size() && ListBullet[size_t(TimeCount)])
        BulletJump(*ListBullet[size_t(TimeCount)]);
    // The handle is kept so that a grant, a refusal or a close can stop the next step.
    countdown_ = DelayedCall(1, [this] { Tick(); }).SetTarget(this);
}

// Throws the bullet with two full turns. Its place is remembered first, so that after landing it
// can be hidden and put back for the next offer.
void UiRevival::BulletJump(eng::Transform& bullet) {
    eng::Vec3 p = bullet.position();
    RotateLocal(bullet, -720, kBulletFlight).SetEase(Ease::Linear);
    eng::Ref<eng::Transform> handle(&bullet);
    Jump(bullet, {p.x + kBulletHop, p.y, 0}, kBulletArc, 1, kBulletFlight)
        .SetEase(Ease::Linear)
        .OnComplete([this, handle, p] {
            if (handle) {
                handle->gameObject().SetActive(false);
                handle->SetPosition(p);
                handle->SetLocalRotation(0);
            }
            // Read at landing, not at take-off. A flight of 0.75 s ends before the next step, so
            // only the last bullet finds zero here.
            if (TimeCount > 0) return;
            // Leaves one more second for a press or a reward before the offer closes by itself.
            DelayedCall(1, [this] {
                if (!ClosedPress && TakesResult()) Close();
            }).SetTarget(this);
        });
}

bool UiRevival::TakesResult() const {
    return !Revivaled && !closing_ && shown();
}

void UiRevival::GrantRevival() {
    // Must come before EventRevival, which reads it to choose between reviving and the end screen.
    Revivaled = true;
    countdown_.Kill();
    EventRevival();
}

void UiRevival::EventButtonRevival() {
    eng::Ref<UiRevival> self(this);
    MineSDKManager::Instance().ShowReward([self] {
        if (self && self->TakesResult()) self->GrantRevival();
    });
}

void UiRevival::EventButtonNoThanks() {
    // Tells an automatic close that may already be waiting that the player has answered.
    ClosedPress = true;
    countdown_.Kill();
    Revivaled = false;
    Close();
}

// Takes the canvas down at once, without the fade that Close uses, so a granted revival returns to
// play directly.
void UiRevival::EventRevival() {
    if (UiCanvans) UiCanvans->SetEnabled(false);
    SetFading(false);
    if (!Revivaled) {
        ShowEndGame();
        return;
    }
    GamePlayController* play = GamePlayController::Instance;
    if (play && play->PlayerController) play->PlayerController->Revival();
}

void UiRevival::Close() {
    // One close per offer: the button and the automatic close can both ask for it.
    if (closing_ || !shown()) return;
    // Raised before the fade, so a reward that arrives during it is no longer taken.
    closing_ = true;
    countdown_.Kill();
    FadeThrough(
        [this] {
            MineSDKManager::Instance().ShowBanner("0");
            if (UiCanvans) UiCanvans->SetEnabled(false);
            // Bullets are hidden one by one as they land; the row is made whole again behind the
            // fade.
            for (auto& bullet : ListBullet)
                if (bullet && !bullet->gameObject().activeSelf())
                    bullet->gameObject().SetActive(true);
            SetFading(false);
            UiController* ui = UiController::Instance;
            if (Revivaled) {
                GamePlayController* play = GamePlayController::Instance;
                if (play && play->PlayerController) play->PlayerController->Revival();
            } else if (ui && ui->UiNotEnoughtBullet && GunUnlockableNow()) {
                ui->ShowUiNotEnoughtBullet = true;
                ui->UiNotEnoughtBullet->Onshow();
            } else {
                ShowEndGame();
            }
        },
        0.5f);
}

// Goes through the gun table and stops at the first gun that is still locked and that the player
// could take now. Close uses the answer to decide whether the suggestion is worth showing.
bool UiRevival::GunUnlockableNow() {
    DataManager* data = DataManager::Instance;
    if (!data || !data->PlayerData) return false;
    const PlayerDataContain& record = data->Data();
    const auto& table = data->PlayerData->DataDefault.Guns;
    for (const GunDataDefault& row : table) {
        size_t index = size_t(row.GunName);
        // A row with no matching entry in the record counts as not available, the same as an
        // unlocked gun.
        if (index >= record.Guns.size() || record.Guns[index].GunStatus != GunStatus::Lock)
            continue;
        // The price doubles as the kind: 1 opens by level, 0 by a video at that level.
        bool byLevel = row.CoinUnlock == 0 || row.CoinUnlock == 1;
        // A row with price 0 and LevelUnlock 5 counts from level 5 on, whatever the coins. A row
        // with price 800 needs 800 coins, and its level is not looked at.
        if (byLevel ? record.Level >= row.LevelUnlock : record.Coin >= row.CoinUnlock) return true;
    }
    return false;
}

}  // namespace game
