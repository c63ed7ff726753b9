/*
 * Presents a newly unlocked item in a popup. ShowInfo fills in the picture copy and the words, and
 * Onshow adds the object to the controller's CurrentUi list and plays a sound. The canvas, the
 * light and the picture's tweens start inside a fade callback, and Close stops those tweens and
 * gives the picture copy back in another. Without a UiController both callbacks run at once.
 */
#include "game/screens/shop/UiUnlockGun.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SoundController.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/shop/ShopCommon.h"

namespace game {

using namespace eng::tween;

namespace {
constexpr float kFade = 0.2f;
}

void UiUnlockGun::ShowInfo(const std::string& picture, const std::string& name, bool gun) {
    if (ImageIteamUnlock) shop::ShowCopy(picture_, picture, &ImageIteamUnlock->transform());
    if (picture_) {
        // The copy's own scale is multiplied, not replaced, so its proportions stay: 0.5 with a
        // PictureScale of 1.5 becomes 0.75.
        eng::Transform& tf = picture_->transform();
        eng::Vec3 s = tf.localScale();
        tf.SetLocalScale({s.x * PictureScale, s.y * PictureScale, 1});
    }
    if (TextNameIteamUnlock) TextNameIteamUnlock->text = shop::Format(FormatName, {name});
    if (TextDes) TextDes->text = shop::Text(gun ? desgun : desSkin);
}

void UiUnlockGun::Onshow() {
    SetFading(true);
    if (!setup) {
        setup = true;
        if (ButonClose) ButonClose->SetUpEvent([this] { Close(); });
    }
    if (UiController* ui = UiController::Instance) ui->CurrentUi.push_back(&gameObject());
    if (SoundController* sound = Sound()) sound->PlayAudioSpin();
    auto open = [this] {
        if (UiCanvans) UiCanvans->SetEnabled(true);
        SetFading(false);
        if (LightEffect) {
            // Old tweens go first, so showing the popup again without a Close between does not run
            // two on one target.
            Kill(LightEffect.get());
            shop::TurnLight(*LightEffect);
        }
        if (ImageIteamUnlock) {
            Kill(&ImageIteamUnlock->transform());
            shop::Breathe(ImageIteamUnlock->transform(), 1.1f, 1, 0.5f);
        }
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(open, kFade);
    else
        open();
}

void UiUnlockGun::Close() {
    SetFading(true);
    auto close = [this] {
        if (LightEffect) Kill(LightEffect.get());
        if (ImageIteamUnlock) Kill(&ImageIteamUnlock->transform());
        shop::Despawn(picture_);
        UiBase::Close();
        SetFading(false);
    };
    if (UiController* ui = UiController::Instance)
        ui->EventFading(close, kFade);
    else
        close();
}

}  // namespace game
