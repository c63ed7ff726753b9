#pragma once
// What the game's benchmarks share: the headless options every measurement takes, and a scene of
// the game set up and torn down as the program and the tests do.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "game/GameSetup.h"
#include "game/data/DataManager.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"

namespace bench {

inline eng::Options Headless() {
    eng::Options o;
    o.headless = true;  // no data folder: the store stays in memory
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    o.seed = 7;
    o.clock = eng::DateTime{2026, 12, 23, 8, 30, 0};
    return o;
}

// The game registered and `scene` loaded (the game scene unless told); `loaded` says whether it
// was. Gone with the object, as the tests leave it.
class GameApp {
  public:
    explicit GameApp(const char* scene = "game") : app(Headless()) {
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        game::RegisterGame(app);
        loaded = app.LoadScene(scene);
    }
    ~GameApp() {
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    std::string Run(const std::string& line) { return app.driver().Execute(line); }
    // A player past the tutorial who has been home before today: no daily reward greets the
    // next home arrival, and no ad placeholder covers the screens measured.
    void SettledPlayer() {
        game::PlayerDataContain& record = game::DataManager::Instance->Data();
        record.GameSetting.TutorialCOmplete = true;
        record.GameSetting.FistPlay = true;
        game::DataManager::Instance->SaveTimeQuit();
        Run("sdk inter off");
        Run("sdk native off");
    }

    eng::Application app;
    bool loaded = false;
};

}  // namespace bench
