/*
 * Shows the settings pop-up and applies its toggles as soon as they are tapped. Opening fades the
 * mask in, pops the panel, and only then reads the stored settings into the members and icons.
 * Music and sound flip the member, then the icon, then the player record, which is saved at once;
 * vibration and language bypass the record. Closing runs the animation backwards, and SetFading
 * brackets both directions, so each path must reach its last callback.
 */
#include "game/screens/menu/UiSetting.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/platform/Services.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/platform/MineSDKManager.h"
#include "game/platform/VibrationSetting.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"

namespace game {

namespace {

constexpr float kMaskSeconds = 0.1f;
constexpr float kMaskAlpha = 0.75f;

// Null while there is no DataManager. Readers then fall back to On, and the toggles change only
// what is on screen.
PlayerDataContain* CurrentRecord() {
    return DataManager::Instance ? &DataManager::Instance->Data() : nullptr;
}

}  // namespace

void UiSetting::Onshow() {
    MineSDKManager::Instance().ShowBanner("0");
    MineSDKManager::Instance().ShowInters();
    SetFading(true);
    SetUpOnStart();
    // The canvas is enabled here because UiBase::Onshow runs only at the end of the pop-in, and
    // the mask has to be visible before that.
    if (UiCanvans) UiCanvans->SetEnabled(true);
    if (MainBackground) MainBackground->gameObject().SetActive(false);
    auto popIn = [this] {
        // The last step of opening, reached with or without a mask, panel or hub. The icons are
        // refreshed here and Delay is cleared on the three toggles.
        auto shown = [this] {
            UiBase::Onshow();
            SetFading(false);
            LoadData();
            for (const auto* b : {&ButtonMusic, &ButtonSound, &ButtonVibration})
                if (*b) (*b)->Delay = false;
        };
        if (!MainBackground) return shown();
        MainBackground->gameObject().SetActive(true);
        if (UiController* ui = UiController::Instance)
            ui->EventUiScale(shown, MainBackground.get());
        else
            shown();
    };
    if (!ImageMask) return popIn();
    // Starting from full transparency makes the tween run from alpha 0 to 0.75 on every opening,
    // whatever the last one left.
    ImageMask->color = {0, 0, 0, 0};
    eng::tween::ColorTo(*ImageMask, {0, 0, 0, kMaskAlpha}, kMaskSeconds).OnComplete(popIn);
}

void UiSetting::SetUpOnStart() {
    // Onshow calls this each time, but the listeners are added only once.
    if (SetUpBegin) return;
    SetUpBegin = true;
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    auto bind = [](const eng::Ref<UiButton>& button, std::function<void()> action) {
        if (button) button->SetUpEvent(std::move(action));
    };
    bind(ButtonMusic, [this] { EventButtonMusic(); });
    bind(ButtonSound, [this] { EventButtonSound(); });
    bind(ButtonVibration, [this] { EventButtonVibration(); });
    bind(ButtonRate, [this] { EventButtonRate(); });
    bind(ButtonLanguage, [this] { EventButtonLanguage(); });
}

// Brings members and icons in line with what is stored. The music and sound toggles flip these
// members rather than the record, so they depend on this having run.
void UiSetting::LoadData() {
    PlayerDataContain* record = CurrentRecord();
    // Only Off is off: a value the game never writes reads as the default, On.
    bool music = !record || record->GameSetting.MusicState != game::MusicState::Off;
    bool sound = !record || record->GameSetting.SoundState != game::SoundState::Off;
    bool vibration = VibrationOn();
    MusicState = music ? game::MusicState::On : game::MusicState::Off;
    SoundState = sound ? game::SoundState::On : game::SoundState::Off;
    VibrationState = vibration ? game::VibrationState::On : game::VibrationState::Off;
    ShowIcon(ImageButtonMusic, music);
    ShowIcon(ImageButtonSound, sound);
    ShowIcon(ImageButtonVibration, vibration);
    ShowLanguage();
}

void UiSetting::ShowIcon(const eng::Ref<eng::Image>& icon, bool on) const {
    if (!icon) return;
    // The sprite is changed before the size is taken, so the size is that of the new icon.
    icon->sprite = on ? ButtonOn : ButtonOff;
    icon->SetNativeSize();
}

void UiSetting::ShowLanguage() const {
    const std::string& name = eng::TextTable::Get("Setting.LanguageName");
    for (const auto* t : {&TextLanguage, &TextLanguageShadow})
        if (*t) (*t)->text = name;
}

void UiSetting::EventButtonSound() {
    // Only Off turns to On; every other value turns to Off, the same reading of the state as in
    // LoadData.
    bool on = SoundState == game::SoundState::Off;
    SoundState = on ? game::SoundState::On : game::SoundState::Off;
    ShowIcon(ImageButtonSound, on);
    if (PlayerDataContain* record = CurrentRecord()) record->GameSetting.SoundState = SoundState;
    if (DataManager::Instance) DataManager::Instance->SaveAllData();
}

void UiSetting::EventButtonMusic() {
    bool on = MusicState == game::MusicState::Off;
    MusicState = on ? game::MusicState::On : game::MusicState::Off;
    ShowIcon(ImageButtonMusic, on);
    if (PlayerDataContain* record = CurrentRecord()) record->GameSetting.MusicState = MusicState;
    if (DataManager::Instance) DataManager::Instance->SaveAllData();
    // Music needs this extra step to act on the new state at once; the sound toggle makes no such
    // call.
    if (SoundController* sound = Sound()) sound->AudioSetting(int(MusicState));
}

void UiSetting::EventButtonVibration() {
    // Flips the stored value instead of the VibrationState member, which just follows it.
    bool on = !VibrationOn();
    VibrationState = on ? game::VibrationState::On : game::VibrationState::Off;
    ShowIcon(ImageButtonVibration, on);
    SetVibrationOn(on);
}

void UiSetting::EventButtonRate() {
    if (auto& browser = eng::Services::Current().browser)
        browser->Open(Constants::UrlAndroidStore());
}

void UiSetting::EventButtonLanguage() {
    std::vector<std::string> languages = eng::TextTable::Languages();
    if (languages.empty()) return;
    // Steps through the list and wraps round. With two languages, the first leads to the second
    // and the second back to the first; a current language not in the list also leads to the
    // first. The first end test must stay ahead of the increment, since end() cannot be advanced.
    // The reference stays valid because the list is a local that outlives it.
    auto it = std::find(languages.begin(), languages.end(), eng::TextTable::Language());
    const std::string& next =
        it == languages.end() || ++it == languages.end() ? languages.front() : *it;
    // A language that cannot be selected is not saved, and the texts stay as they are.
    if (!eng::TextTable::Select(next)) return;
    eng::Preferences::Current().SetString(eng::Application::kLanguageKey, next);
    eng::TextTable::Relocalize(gameObject().scene());
    ShowLanguage();
    // Runs after the switch, so the home texts are set with the new language already selected.
    if (UiController* ui = UiController::Instance) ui->EffectTextOnStart();
}

void UiSetting::Close() {
    SetFading(true);
    if (SoundController* sound = Sound()) sound->PlayCoinEffect(sound->UiClick);
    // Handed on as the callback of the panel's pop-out, so the mask clears after the panel; it is
    // called directly when there is no hub or panel.
    auto fadeMask = [this] {
        auto closed = [this] {
            UiBase::Close();
            SetFading(false);
        };
        if (!ImageMask) return closed();
        eng::tween::ColorTo(*ImageMask, {0, 0, 0, 0}, kMaskSeconds).OnComplete(closed);
    };
    UiController* ui = UiController::Instance;
    if (ui && MainBackground)
        ui->EventUiScaleDown(fadeMask, MainBackground.get());
    else
        fadeMask();
}

}  // namespace game
