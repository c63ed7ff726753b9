#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class UiButton;

// One offer of the endless-mode item picker: a kind's picture, title and description, taken
// once per draw.
class ButtonItem : public eng::Component {
  public:
    eng::Ref<UiButton> ButtonItems;
    eng::Ref<eng::Image> ImageItem;
    eng::Ref<eng::Text> TextTitle, TextTitleShadow;
    eng::Ref<eng::Text> TextDes, TextDesShadow;
    IteamEndlessType Type = IteamEndlessType::AddBullet;
    bool Setup = false;
    bool Onclick = false;

    void Onstart(IteamEndlessType type);
    void ShowInfo(const std::string& title, const std::string& description,
                  const std::string& sprite);
    void EventButtonItem();
};

}  // namespace game
