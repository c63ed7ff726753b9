/*
 * Drives two pop-up screens: a gun suggestion and a notice. The suggestion fills in the current
 * gun's stats, slides its panels in, and on closing goes either to the end screen or, if
 * EventButtonGun has set backHome, home and into the gun store. The notice darkens a mask, scales
 * its panel up and keeps an icon pulsing, then takes these down in reverse order. Both raise the
 * shared fading flag when they open and when they close, and each path has to lower it again.
 */
#include "game/screens/ingame/UiNotEnoughtBullet.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/Caption.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

using namespace eng::tween;

namespace {}  // namespace

void UiNotEnoughtBullet::Onshow() {
    if (!Setup) {
        Setup = true;
        if (ButtonBack) ButtonBack->SetUpEvent([this] { Close(); });
        if (ButtonGun) ButtonGun->SetUpEvent([this] { EventButtonGun(); });
    }
    GamePlayController* play = GamePlayController::Instance;
    // The controller's own DataManager is preferred; the global instance is the fallback.
    DataManager* data = play && play->DataManager ? play->DataManager.get() : DataManager::Instance;
    if (data && data->PlayerData) {
        GunType current = data->Data().CurrentGun;
        const auto& guns = data->PlayerData->DataDefault.Guns;
        // Rows are fetched by the gun's enum value, so the table must be in enum order. A value
        // beyond its end leaves the texts as they are.
        size_t index = size_t(current);
        if (index < guns.size()) {
            const GunDataDefault& gun = guns[index];
            if (TextNameGun)
                TextNameGun->text =
                    eng::TextTable::Format("NotEnoughtBullet.Name", Words(gun.Descreption));
            if (!gun.GunLevel.empty()) {
                if (TextDamge)
                    TextDamge->text =
                        eng::TextTable::Format("NotEnoughtBullet.Damage", gun.GunLevel[0].Damage);
                if (TextTotalBullet)
                    TextTotalBullet->text = eng::TextTable::Format("NotEnoughtBullet.TotalBullet",
                                                                   gun.GunLevel[0].TotalBullet);
            }
        }
        // A gun without an interface picture keeps the picture the layout gives.
        eng::GameObject* picture = eng::Resources::TryLoad("UiGun/" + EnumName(current));
        // The loaded object is only read: the sprite of its first child is taken over, and nothing
        // is added to the scene.
        if (ImageGun && picture && picture->transform().childCount() > 0) {
            eng::GameObject& first = picture->transform().GetChild(0)->gameObject();
            if (auto* image = first.GetComponent<eng::Image>()) {
                ImageGun->sprite = image->sprite;
                ImageGun->SetNativeSize();
            }
        }
    }
    UiController* ui = UiController::Instance;
    SetFading(true);
    // UiRevival raises this flag just before it opens the screen. It is lowered here, and Close
    // raises it again for the way home.
    if (ui) ui->ShowUiNotEnoughtBullet = false;
    UiBase::Onshow();

    if (ButtonBack) ButtonBack->gameObject().SetActive(false);
    // Both panels are moved aside before the sequence is built, so that each has a distance to
    // slide.
    if (InfoRec) InfoRec->anchoredPosition.x = 1000;
    if (ButtonGunRec) ButtonGunRec->anchoredPosition.x = 1000;
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
    eng::tween::Sequence entrance = NewSequence(&gameObject());
    if (InfoRec) entrance.Append(AnchorPosX(*InfoRec, 0, 0.1f));
    // Append, not Join: the button follows the panel, and the back button appears only after both
    // slides, 0.2 s in all.
    if (ButtonGunRec) entrance.Append(AnchorPosX(*ButtonGunRec, 0, 0.1f));
    entrance.AppendCallback([this] {
        if (ButtonBack) ButtonBack->gameObject().SetActive(true);
        if (ButtonGun) Breathe(ButtonGun->transform(), 1.2f, *this);
    });
    SetFading(false);
}

void UiNotEnoughtBullet::EventButtonGun() {
    // Must be set before Close, whose callback reads it to choose between the store and the end
    // screen.
    backHome = true;
    if (GamePlayController* play = GamePlayController::Instance) play->ShowUiGunOnStart = true;
    Close();
}

void UiNotEnoughtBullet::Close() {
    UiController* ui = UiController::Instance;
    SetFading(true);
    // Holds all that must happen behind the fade. Without a UiController there is no fade and it
    // runs at once, so the screen closes either way.
    auto atDark = [this] {
        UiBase::Close();
        SetFading(false);
        UiController* ui = UiController::Instance;
        if (!backHome) {
            if (ui && ui->UiEndGame) ui->UiEndGame->Onshow();
            return;
        }
        // The fade stays dark until the gun store has taken over.
        if (ui) ui->ShowUiNotEnoughtBullet = true;
        if (GamePlayController* play = GamePlayController::Instance) play->BackHome(false);
        if (ui && ui->UIGunStore) ui->UIGunStore->Onshow();
        // Cleared after use, or the next plain close would lead to the store as well.
        backHome = false;
    };
    if (ui)
        ui->EventFading(atDark, 0.2f);
    else
        atDark();
}

// Opens in two steps, mask first and panel second. The fading flag stays up until the panel has
// finished scaling, or comes down earlier if there is no panel.
void UiNotification::Onshow() {
    UiController* ui = UiController::Instance;
    SetFading(true);
    UiBase::Onshow();
    if (!setup) {
        setup = true;
        if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    }
    if (IconNoti) {
        eng::Transform& icon = *IconNoti;
        // Ends a pulse left from an earlier showing, so that two don't work on the same icon.
        Kill(&icon);
        // Pulses while the notice is up; the tweens stop with the canvas.
        auto step = [this, &icon](auto&& self) -> void {
            // Looked at once per pulse, so the icon may finish a cycle of up to 0.6 s after the
            // screen has gone.
            if (!shown()) {
                Kill(&icon);
                return;
            }
            // Swings between 2.25 and 2, 0.3 s each way. A lambda can't name itself, so it is
            // handed a copy of itself, which the completion callbacks keep for the next round.
            Scale(icon, 2.25f, 0.3f).SetEase(Ease::Linear).OnComplete([this, &icon, self] {
                Scale(icon, 2, 0.3f).SetEase(Ease::Linear).OnComplete([self] { self(self); });
            });
        };
        step(step);
    }
    if (Main) Main->gameObject().SetActive(false);
    auto showMain = [this, ui] {
        if (!Main) {
            // With no panel there is no scaling to wait for, so the flag has to be lowered here.
            SetFading(false);
            return;
        }
        Main->gameObject().SetActive(true);
        if (ui)
            ui->EventUiScale([] { SetFading(false); }, Main.get());
        else
            SetFading(false);
    };
    if (!Mask) {
        showMain();
        return;
    }
    Mask->color = {0, 0, 0, 0};
    ColorTo(*Mask, {0, 0, 0, 0.75f}, 0.25f).OnComplete(showMain);
}

// Each stage starts from the completion of the one before: the panel shrinks, the mask fades, and
// only then does the base class close the screen. A stage whose part is absent is skipped and the
// next one runs directly.
void UiNotification::Close() {
    UiController* ui = UiController::Instance;
    SetFading(true);
    if (SoundController* sound = Sound()) sound->PlayEffect(sound->UiClick);
    auto fadeMask = [this] {
        auto done = [this] {
            UiBase::Close();
            SetFading(false);
        };
        if (Mask)
            Fade(*Mask, 0, 0.2f).OnComplete(done);
        else
            done();
    };
    if (ui && Main)
        ui->EventUiScaleDown(fadeMask, Main.get());
    else
        fadeMask();
}

}  // namespace game
