#pragma once
#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class Text;
class RectTransform;
}  // namespace eng

namespace game {

class UiButton;

// The gun suggestion shown after a declined revival when a gun could be unlocked right now.
class UiNotEnoughtBullet : public UiBase {
  public:
    eng::Ref<UiButton> ButtonBack, ButtonGun;
    eng::Ref<eng::Text> TextNameGun, TextDamge, TextTotalBullet;
    eng::Ref<eng::Image> ImageGun;
    eng::Ref<eng::RectTransform> InfoRec, ButtonGunRec;
    bool backHome = false;
    bool Setup = false;

    void Onshow() override;
    void Close() override;
    void EventButtonGun();
};

// The modal notice shown when endless mode is chosen too early.
class UiNotification : public UiBase {
  public:
    eng::Ref<eng::RectTransform> Main;
    eng::Ref<eng::Image> Mask;
    eng::Ref<eng::Transform> IconNoti;
    bool setup = false;

    void Onshow() override;
    void Close() override;
};

}  // namespace game
