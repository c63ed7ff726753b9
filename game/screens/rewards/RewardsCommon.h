#pragma once
#include <functional>

namespace eng {
class Transform;
}

namespace game {

class DataManager;
class SoundController;
class UiBase;

// What the daily screens reach for alike: the sound controller, the record's keeper, the shared
// fade and its busy flag, and the breathing of a button while its screen is up.
namespace rewards {

SoundController* Sound();
DataManager* Data();
void PlayClick();
void PlaySpin();
void SetFading(bool on);
// The navigation controller's black fade; without one the callback runs at once.
void FadeThrough(std::function<void()> atDark, float seconds);
// Scales to `up` over 0.5 s and back to `rest` over 0.5 s, linear, over and over while `screen`
// is shown. Any earlier breathing of the same transform stops first.
void Breathe(eng::Transform& tf, float rest, float up, UiBase& screen);
// Stops the breathing and puts the scale back to 1.
void StopBreathing(eng::Transform& tf);

}  // namespace rewards
}  // namespace game
