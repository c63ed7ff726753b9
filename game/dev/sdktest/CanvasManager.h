#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// The test scene's tabs: each shows its own panel and hides the others.
class CanvasManager : public eng::Component {
  public:
    std::vector<eng::Ref<eng::GameObject>> GamePanel;
    eng::Ref<eng::Button> LoginButton;
    eng::Ref<eng::Button> AdsButton;
    eng::Ref<eng::Button> OtherMethodsButton;
    eng::Ref<eng::GameObject> LoginPanel;
    eng::Ref<eng::GameObject> AdsPanel;
    eng::Ref<eng::GameObject> OtherMethodsPanel;

    // Binds the buttons once, as soon as the panel wakes, so even a click in its first frame
    // counts.
    void Awake() override;

  private:
    void ShowOnly(const eng::Ref<eng::GameObject>& panel);
};

}  // namespace game
