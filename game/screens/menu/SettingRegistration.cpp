// The settings screen in the component registry, with the fields its layout
// (assets/templates/Ui/UiSetting.json) sets, and the driver's `sound` and `settings` members of
// `state`: what every sound source has played, and the switches as the game reads them.
#include "engine/app/Application.h"
#include "engine/assets/FieldBinding.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"
#include "game/data/EnumNames.h"
#include "game/platform/VibrationSetting.h"
#include "game/screens/Register.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiSetting.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Per source, under the sound object, in scene order: plays counted by the silent backend of
// headless runs, and the source's own switches.
Json Sources() {
    Json out = Json::object();
    GamePlayController* play = GamePlayController::Instance;
    SoundController* sound = play ? play->SoundController.get() : nullptr;
    if (!sound) return out;
    auto* silent = dynamic_cast<eng::NullAudioBackend*>(&eng::AudioBackend::Current());
    std::vector<eng::AudioSource*> sources;
    sound->gameObject().GetComponentsInChildren(sources, true);
    for (eng::AudioSource* s : sources) {
        Json entry = {{"mute", s->mute()}, {"volume", s->volume()}};
        if (const eng::NullAudioBackend::Channel* c =
                silent ? silent->channel(s->channel()) : nullptr) {
            entry["plays"] = c->playCount;
            entry["clip"] = c->lastClip;
            entry["playing"] = c->playing && !c->paused;
        }
        out[s->gameObject().name] = entry;
    }
    return out;
}

void AddState(Json& state) {
    state["sound"] = Sources();
    Json settings = {{"Vibration", VibrationOn()}, {"Language", eng::TextTable::Language()}};
    GamePlayController* play = GamePlayController::Instance;
    if (SoundController* sound = play ? play->SoundController.get() : nullptr) {
        settings["SoundOn"] = sound->SoundOn();
        settings["MusicOn"] = sound->MusicOn();
    }
    state["settings"] = settings;
}

}  // namespace

void RegisterSettings(eng::Application& app) {
    using S = UiSetting;
    eng::RegisterComponent<S>("UiSetting")
        .Field("ButtonClose", &S::ButtonClose)
        .Field("UiCanvans", &S::UiCanvans)
        .Field("ImageMask", &S::ImageMask)
        .Field("MainBackground", &S::MainBackground)
        .Field("ButtonMusic", &S::ButtonMusic)
        .Field("ButtonSound", &S::ButtonSound)
        .Field("ButtonVibration", &S::ButtonVibration)
        .Field("ButtonRate", &S::ButtonRate)
        .Field("ImageButtonSound", &S::ImageButtonSound)
        .Field("ImageButtonMusic", &S::ImageButtonMusic)
        .Field("ImageButtonVibration", &S::ImageButtonVibration)
        .Field("ButtonOn", &S::ButtonOn)
        .Field("ButtonOff", &S::ButtonOff)
        .Field("ButtonLanguage", &S::ButtonLanguage)
        .Field("TextLanguage", &S::TextLanguage)
        .Field("TextLanguageShadow", &S::TextLanguageShadow);
    app.driver().AddStateProvider(AddState);
}

}  // namespace game
