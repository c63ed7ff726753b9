#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SdkLogCapture.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "game/GameSetup.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/DataComponents.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/platform/AdsController.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"

namespace fighttest {

// A headless application at a given screen size, with an in-memory store (nothing lands on
// disk) and the clock fixed.
inline eng::Options Headless(int width = 1080, int height = 1920) {
    eng::Options o;
    o.headless = true;
    o.screenWidth = width;
    o.screenHeight = height;
    o.seed = 7;
    o.clock = eng::DateTime{2026, 12, 23, 8, 30, 0};
    return o;
}

// The conductor alone in a scene with what it reaches for: the persistent objects, a camera and
// the touch input. Fields are set before the conductor wakes (Prepare, then Wake).
class Conductor {
  public:
    explicit Conductor(int width = 1080, int height = 1920) : app(Headless(width, height)) {
        game::RegisterDataComponents();
        persistent = game::CreatePersistenceObjects(app.scene());
        game::AttachAdsController(*persistent.gameManager);
        eng::GameObject* camObject = app.scene().CreateObject("Main Camera");
        cam = camObject->AddComponent<eng::Camera>();
        eng::GameObject* input = app.scene().CreateObject("InputFilter");
        filter = input->AddComponent<game::InputFilter>();
        holder = app.scene().CreateObject("GamePlayController");
        holder->SetActive(false);
        play = holder->AddComponent<game::GamePlayController>();
        play->Cam = cam;
        play->CameraTf = &camObject->transform();
        play->InputFilter = filter;
    }
    // Objects under the scene root to stand in for scene references (walls, map templates).
    eng::GameObject* Object(const std::string& name) { return app.scene().CreateObject(name); }
    void Wake() { holder->SetActive(true); }
    game::PlayerDataContain& record() { return persistent.dataManager->Data(); }
    void Frames(int n) { app.RunFrames(n); }

    eng::Application app;
    game::PersistenceObjects persistent;
    eng::Camera* cam = nullptr;
    game::InputFilter* filter = nullptr;
    eng::GameObject* holder = nullptr;
    game::GamePlayController* play = nullptr;
};

}  // namespace fighttest

namespace fighttest {

// The whole game scene driven through the driver's C++ API, as a bot plays it. The record is
// past the tutorial unless a test says otherwise.
class Driven : public ::testing::Test {
  public:
    using Json = nlohmann::ordered_json;

    explicit Driven(int width = 1080, int height = 1920) : app(Headless(width, height)) {}
    // Frames run after the scene loads: past the home screen's 0.5 s fade-in.
    int homeFrames = 40;
    void SetUp() override {
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        game::RegisterGame(app);
        ASSERT_TRUE(app.LoadScene("game"));
        app.RunFrames(homeFrames);
        if (pastTutorial) record().GameSetting.TutorialCOmplete = true;
        // A player who has been home before today: no daily reward greets the next home
        // arrival. The daily screens' tests meet the greeting themselves.
        if (pastTutorial && greetedToday) {
            record().GameSetting.FistPlay = true;
            game::DataManager::Instance->SaveTimeQuit();
        }
        // The interstitial and large native placeholders would cover the screens that ask for
        // them; a player closes them, a test that is about them turns them back on.
        if (quietAds) {
            Run("sdk inter off");
            Run("sdk native off");
        }
    }
    void TearDown() override {
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    std::string Run(const std::string& line) { return app.driver().Execute(line); }
    Json State() { return app.driver().State(); }
    game::PlayerDataContain& record() { return game::DataManager::Instance->Data(); }
    game::GamePlayController& play() { return *game::GamePlayController::Instance; }
    game::PlayerController& hero() { return *play().PlayerController; }
    game::EnemyController* enemy() { return hero().Enemy.get(); }

    // Runs frames until the state satisfies `done`, for at most `seconds`; `each` sees every
    // state on the way.
    bool WaitFor(const std::function<bool(const Json&)>& done, float seconds = 10,
                 const std::function<void(const Json&)>& each = {}) {
        for (int i = 0; i <= int(seconds * 60); ++i) {
            Json s = State();
            if (each) each(s);
            if (done(s)) return true;
            app.RunFrame();
        }
        return false;
    }
    // The enemy has landed and the hero may fire.
    static bool Ready(const Json& s) {
        return s["GameState"] == "Running" && s["input"]["CanShoot"] == true &&
               s["input"]["Zoom"] == true && s["enemy"].is_object() &&
               s["enemy"]["DieState"] == "None" && s["hero"]["GunState"] == "None";
    }
    bool WaitForAim(float seconds = 12) { return WaitFor(Ready, seconds); }
    // `start level N` or `start endless`, the hero's landing and the first tap, up to the first
    // enemy's landing.
    bool Begin(const std::string& start = "start level 1") {
        if (Run(start) != "ok") return false;
        if (!WaitFor([](const Json& s) { return s["hero"].is_object() && s["grounds"] == 1; }))
            return false;
        Run("wait 1.5");
        return Run("tap") == "ok" && WaitForAim();
    }
    // Head shots, each when the hero may fire, until `until` holds; false if it never does.
    bool HeadShotsUntil(const std::function<bool(const Json&)>& until, int shots = 12) {
        for (int i = 0; i < shots; ++i) {
            if (!WaitFor([&](const Json& s) { return until(s) || Ready(s); }, 15)) return false;
            if (until(State())) return true;
            if (std::string answer = Run("shoot head"); answer != "ok head") {
                if (!until(State())) ADD_FAILURE() << "shoot head answered " << answer;
                return until(State());
            }
            app.RunFrames(30);
        }
        return until(State());
    }
    // From the end-of-game screen home, as a player does once its buttons have slid in: the ad
    // placeholders it opens are closed first.
    std::string LeaveEndGame(const std::string& button = "UiEndGame/ButtonHome") {
        app.RunFrames(60);
        Run("click CloseBigNative");
        Run("click CloseInter");
        return Run("click " + button);
    }
    int Lamps() {
        auto& backend = static_cast<eng::NullAudioBackend&>(eng::AudioBackend::Current());
        return backend.channel(play().SoundController->AudioLamp->channel())->playCount;
    }

    eng::Application app;
    bool pastTutorial = true;
    bool greetedToday = true;
    bool quietAds = true;
    // The interstitial and large native placeholders on, or closed as a player closes them.
    void AdsOn() {
        Run("sdk inter on");
        Run("sdk native on");
    }
    void CloseAds() {
        Run("click CloseBigNative");  // drawn over the interstitial
        Run("step 2");
        Run("click CloseInter");
        Run("step 2");
        Run("sdk inter off");
        Run("sdk native off");
    }
    // The ad requests the desk SDK noted since the test began ("banner 0", "interstitial"...).
    std::vector<std::string> AdNotes() const {
        std::vector<std::string> notes;
        for (const auto& line : logs.lines)
            if (line.text.rfind("desk sdk: ", 0) == 0) notes.push_back(line.text.substr(10));
        return notes;
    }
    // The last `n` of them, oldest first.
    std::vector<std::string> LastAdNotes(size_t n) const {
        std::vector<std::string> notes = AdNotes();
        if (notes.size() > n) notes.erase(notes.begin(), notes.end() - long(n));
        return notes;
    }
    sdktest::LogCapture logs;
};

}  // namespace fighttest
