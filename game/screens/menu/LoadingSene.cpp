/*
 * Takes the loading scene through a chain of steps: fade in, caption, background load, fade out,
 * activation. Tween callbacks drive the fades and delays, while Update drives the typing and then
 * polls the load. The shared state is pauseLeft_, which is negative when no typing is under way,
 * and sceneAO, which is null until the load has begun.
 */
#include "game/screens/menu/LoadingSene.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/SceneLoad.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kCharacterPause = 0.005f;
constexpr float kLoadDelay = 0.0025f;
constexpr float kHoldAfterFade = 1.0f;
const eng::Color kBlack{0, 0, 0, 1};
const eng::Color kClear{0, 0, 0, 0};

// The byte length of the UTF-8 character starting at text[i].
size_t CharacterLength(const std::string& text, size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte give the length: 0xE4 >> 4 is 0xE, so three bytes. A stray
    // byte counts as one, so typing still advances, and the clamp below keeps a cut-off last
    // character inside the text.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, text.size() - i);
}

}  // namespace

void LoadingSene::Start() {
    Loading = eng::TextTable::Get("Loading.Caption");
    if (TextLoading) TextLoading->text.clear();
    if (ImageLoadingBarFill) ImageLoadingBarFill->SetFillAmount(0);
    if (!Fading) {
        AnimationText(TextLoading.get());
        return;
    }
    Fading->color = kBlack;
    eng::tween::ColorTo(*Fading, kClear, kFadeSeconds)
        .SetEase(eng::tween::Ease::Linear)
        .OnComplete([this] { AnimationText(TextLoading.get()); });
}

void LoadingSene::AnimationText(eng::Text* txt) {
    typing_ = txt;
    typed_ = 0;
    TypeStep();
}

// One character, then a frame, then the pause; after the last pause the load starts.
void LoadingSene::TypeStep() {
    if (typed_ >= Loading.size()) {
        // A negative pause stops Update from calling TypeStep again, so the load is requested
        // once. An empty caption gets here on the first step.
        pauseLeft_ = -1;
        LoadingSceneRealProgress(kGameSceneIndex);
        return;
    }
    size_t n = CharacterLength(Loading, typed_);
    if (typing_) typing_->text.append(Loading, typed_, n);
    typed_ += n;
    // One Update uses up the frame wait and the next starts on the pause, so at 60 frames a second
    // a character appears every second frame.
    frameWait_ = 1;
    pauseLeft_ = kCharacterPause;
}

void LoadingSene::LoadingSceneRealProgress(int sceneIndex) {
    eng::tween::DelayedCall(kLoadDelay, [this, sceneIndex] {
        eng::Application* app = eng::Application::Current();
        if (!app || sceneIndex < 0 || size_t(sceneIndex) >= app->scenes().size()) {
            eng::Log::Error("no scene at index " + std::to_string(sceneIndex) + " to load");
            return;
        }
        sceneAO = app->LoadSceneAsync(app->scenes()[size_t(sceneIndex)].first);
        // Activation is held back so that the finished scene waits for the fade to black.
        if (sceneAO) sceneAO->allowSceneActivation = false;
    }).SetTarget(this);
}

void LoadingSene::Update(float dt) {
    if (pauseLeft_ >= 0) {
        if (frameWait_ > 0)
            --frameWait_;
        else if ((pauseLeft_ -= dt) <= 0)
            TypeStep();
    }
    if (sceneAO && !sceneAO->isDone()) FollowLoad();
}

void LoadingSene::FollowLoad() {
    float progress = sceneAO->progress();
    // The bar is scaled to the held maximum: a progress of 0.45 shows as half, and 0.9 as full.
    if (ImageLoadingBarFill)
        ImageLoadingBarFill->SetFillAmount(std::clamp(progress / LOAD_READY_PERCENTAGE, 0.f, 1.f));
    if (progress < LOAD_READY_PERCENTAGE || fadingOut_) return;
    // The held load is still not done, so Update keeps coming here; the flag lets the fade out
    // start only once.
    fadingOut_ = true;
    // The callbacks hold the load itself rather than this component, so they need nothing from it
    // when they run.
    std::shared_ptr<eng::SceneLoad> load = sceneAO;
    auto allow = [load] {
        eng::tween::DelayedCall(kHoldAfterFade, [load] { load->allowSceneActivation = true; });
    };
    if (Fading)
        eng::tween::ColorTo(*Fading, kBlack, kFadeSeconds)
            .SetEase(eng::tween::Ease::Linear)
            .OnComplete(allow);
    else
        allow();
}

}  // namespace game
