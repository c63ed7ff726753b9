#pragma once
#include "engine/object/Component.h"

namespace game {

// Wires the channel SDK's account events when the loading scene starts and, half a second
// later, asks for a login unless one was reported; an object that asked survives the scene
// change so the answer still finds its handlers.
class FirstIn : public eng::Component {
  public:
    static constexpr float kLoginWait = 0.5f;

    void Awake() override;
    void Start() override;
    void WaitLogin();

    bool askedLogin() const { return askedLogin_; }

  private:
    bool askedLogin_ = false;
};

}  // namespace game
