#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

// One coin of a burst: thrown out, falls for a moment, then flies to the coin counter.
class Coin : public eng::Component {
  public:
    eng::Ref<eng::Rigidbody2D> Rb;
    eng::tween::Tween delay;  // the running delay routine
    eng::Ref<eng::SpriteRenderer> sprite;
    bool Final = false;

    void OnStart(float timedelay);
    void Delay(float timedelay);
    void OnPolling();

    // The daily reward's total, credited by the last coin of a burst on the home screen; the
    // daily-reward screen sets it.
    static inline std::function<int()> DailyRewardTotal;

  private:
    void FlyToCounter();
    void Arrive();
};

}  // namespace game
