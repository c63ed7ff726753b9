#pragma once
#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace game {

// Sky scenery: a cloud layer that drifts during a run, and a looping cloud band of the screens.
// The run starts, pools and tints them; their motion arrives with the scenery itself.
class Clowds : public eng::Component {
  public:
    void OnStart() {}
    void Pooling() {}
    void ChangerColor(eng::Color /*color*/) {}
};

class CloudLoop : public eng::Component {
  public:
    void OnStart() {}
    void ChangerAlpha(float /*alpha*/) {}
};

}  // namespace game
