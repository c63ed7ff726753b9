#pragma once
// What the after-the-fight screens share: the navigation controller's fade flag, the sound
// controller, the ad controller, and the breathing of a button while its screen is up.
#include <functional>

namespace eng {
class Transform;
}

namespace game {

class AdsController;
class SoundController;
class UiBase;

// The navigation controller's OnFading; nothing without one.
void SetFading(bool on);
// The scene's sound controller, or null.
SoundController* Sound();
// The game manager's ad controller, or null.
AdsController* Ads();
// The black fade of the navigation controller, or the callback at once without one.
void FadeThrough(std::function<void()> atDark, float seconds);
// The end-of-game screen, through the navigation controller.
void ShowEndGame();
// Switches a screen's canvas off at once if it is on, and clears the fade flag it holds: a run
// reset while the screen was up (or about to come up) must not leave it on the home screen.
void TakeDown(UiBase& screen);
// Scales to `up` over 0.5 s and back to 1 over 0.5 s, linear, again and again while `screen`
// is shown.
void Breathe(eng::Transform& tf, float up, const UiBase& screen);

}  // namespace game
