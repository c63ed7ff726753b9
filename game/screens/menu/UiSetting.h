#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class UiButton;

// The settings pop-up: music, sound and vibration toggles, the rate button, and the language
// toggle. Music and sound live in the record, vibration and the language in the store.
class UiSetting : public UiBase {
  public:
    game::MusicState MusicState{};
    game::SoundState SoundState{};
    game::VibrationState VibrationState{};
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::RectTransform> MainBackground;
    eng::Ref<UiButton> ButtonMusic, ButtonSound, ButtonVibration, ButtonRate;
    eng::Ref<eng::Image> ImageButtonSound, ImageButtonMusic, ImageButtonVibration;
    std::string ButtonOn, ButtonOff;  // the two icon sprites
    // The language toggle and the name of the language in use on it.
    eng::Ref<UiButton> ButtonLanguage;
    eng::Ref<eng::Text> TextLanguage, TextLanguageShadow;

    void Onshow() override;
    void Close() override;
    void SetUpOnStart();
    void LoadData();
    void EventButtonSound();
    void EventButtonMusic();
    void EventButtonVibration();
    void EventButtonRate();
    // The next language with a text table; every text on screen follows at once.
    void EventButtonLanguage();

  private:
    void ShowIcon(const eng::Ref<eng::Image>& icon, bool on) const;
    void ShowLanguage() const;
};

}  // namespace game
