#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// A badge on a home button that wiggles every few seconds while the home screen is up: a wait,
// a spin and a punch, again and again until a run starts or the badge is hidden.
class NotificationEffect : public eng::Component {
  private:
    eng::Transform* tf = nullptr;

  public:
    bool Setup = false;
    eng::tween::Sequence mySequence;

    void Onstart();
    // The reset every badge gets before it is decided: wait killed, straight, unscaled if asked,
    // hidden.
    void Reset(bool rescale);

  private:
    void Effect();
};

}  // namespace game
