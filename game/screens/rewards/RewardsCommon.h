#pragma once
#include <functional>

#include "game/screens/ScreenKit.h"

namespace eng {
class Transform;
}

namespace game {

class UiBase;

// What the daily screens reach for beyond the screens' kit: the spin sound and the breathing of a
// button while its screen is up.
namespace rewards {

void PlaySpin();
// Scales to `up` over 0.5 s and back to `rest` over 0.5 s, linear, over and over while `screen`
// is shown. Any earlier breathing of the same transform stops first.
void Breathe(eng::Transform& tf, float rest, float up, UiBase& screen);
// Stops the breathing and puts the scale back to 1.
void StopBreathing(eng::Transform& tf);

}  // namespace rewards
}  // namespace game
