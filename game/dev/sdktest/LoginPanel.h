#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
}

namespace game {

class LoginPanel : public eng::Component {
  public:
    eng::Ref<eng::Button> LoginButton;
    eng::Ref<eng::Button> LogoutButton;
    eng::Ref<eng::Button> SwitchAccountButton;

    // Binds the buttons once, as soon as the panel wakes, so even a click in its first frame
    // counts.
    void Awake() override;
};

}  // namespace game
