#pragma once
#include "engine/object/Component.h"

namespace game {

// The test scene's main panel: logs every account, init, reward and redeem callback.
class SdkTestMainPanel : public eng::Component {
  public:
    void Awake() override;
};

// A component of the test scene with no behaviour.
class TestCompression : public eng::Component {};

}  // namespace game
