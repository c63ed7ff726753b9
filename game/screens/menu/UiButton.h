#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

// The game's pressable button: a click sound and a punch, its action fired before or after the
// animation, further presses ignored while the animation runs.
class UiButton : public eng::Component {
  private:
    std::vector<std::function<void()>> ClickEvent;

  public:
    eng::Ref<eng::Button> Button;
    std::vector<eng::Ref<eng::Transform>> ListEffect;
    bool Delay = true;
    eng::Ref<eng::Image> ImageButton;
    std::string On, Off;  // the two sprite names of ImageButton
    bool Canclick = true;
    bool Clicked = false;

  private:
    float TimeEffect = 0.2f;

  public:
    void Awake() override;
    void SetUpEvent(std::function<void()> action);
    void SpriteOff();
    void SpriteOn();

  private:
    void Effect();
    void Fire();
};

}  // namespace game
