#pragma once
// What the screens share: the navigation controller's fade flag and its black fade, the sound
// controller and its click, the record's keeper, the ad controller, a text and its shadow, the
// registration of a screen's common fields, and the breathing of a button while its screen is up.
#include <functional>
#include <string>

#include "engine/assets/FieldBinding.h"
#include "engine/object/Ref.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace game {

class AdsController;
class DataManager;
class SoundController;
class UiBase;

// The navigation controller's OnFading; nothing without one.
void SetFading(bool on);
// The scene's sound controller, or null.
SoundController* Sound();
// The interface click, when there is a sound controller.
void PlayClick();
// The record's keeper: the conductor's, else the persistent one; null before either exists.
DataManager* Data();
// The game manager's ad controller, or null.
AdsController* Ads();
// A text and its drop shadow always say the same.
void SetPair(const eng::Ref<eng::Text>& text, const eng::Ref<eng::Text>& shadow,
             const std::string& s);
// A screen's component type with the scene fields every screen has (UiBase's), ready for its own.
template <class T>
eng::FieldList<T>& RegisterScreen(const char* type) {
    return eng::RegisterComponent<T>(type)
        .Field("ButtonClose", &T::ButtonClose)
        .Field("UiCanvans", &T::UiCanvans);
}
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
