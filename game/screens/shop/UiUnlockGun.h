#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;

// The celebration over a store when a gun or a costume has just been unlocked.
class UiUnlockGun : public UiBase {
  public:
    eng::Ref<UiButton> ButonClose;
    eng::Ref<eng::Image> ImageIteamUnlock;
    eng::Ref<eng::Text> TextNameIteamUnlock, TextDes;
    eng::Ref<eng::Transform> LightEffect;
    // Layout data, as text-table keys: the praise for a gun and for a costume, and the name line
    // ("{0}": the name).
    std::string desgun, desSkin, FormatName;
    float PictureScale = 1;  // the item's picture is drawn this much larger than its template

    // `picture` is the item's picture template ("UiGun/M4A1", "UiSkin/MECHANIC").
    void ShowInfo(const std::string& picture, const std::string& name, bool gun);
    void Onshow() override;
    void Close() override;

  private:
    bool setup = false;
    eng::Ref<eng::GameObject> picture_;
};

}  // namespace game
