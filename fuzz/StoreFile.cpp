// Feeds arbitrary bytes to the game as its whole store file, prefs.json, and plays what it loads:
// the store is opened as at start-up, the record decoded and laid over the default, a level
// started and played for a few frames, and the quit save must leave a record that reads back
// strictly as the one in memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/prefs/FilePreferences.h"
#include "game/GameSetup.h"
#include "game/data/DataManager.h"
#include "game/data/SaveFormat.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"

namespace {
namespace fs = std::filesystem;

const std::string& DataDir() {
    static const std::string dir = [] {
        eng::Log::sink = [](eng::Log::Level, const std::string&) {};
        return (fs::temp_directory_path() / ("skyshot-fuzz-store-" + std::to_string(getpid())))
            .string();
    }();
    return dir;
}

void Play() {
    eng::Options o;
    o.headless = true;
    o.seed = 7;
    o.clock = eng::DateTime{2026, 12, 23, 8, 30, 0};
    o.dataDir = DataDir();
    game::GlobalObjectBase::ReleaseAll();
    game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
    eng::Application app(o);
    game::RegisterGame(app);
    if (!app.LoadScene("game")) std::abort();
    app.RunFrames(20);
    for (const char* line : {"start level 1", "step 30", "tap", "step 30"})
        app.driver().Execute(line);
    game::PlayerDataContain played = game::DataManager::Instance->Data();
    app.Quit();
    std::string error;
    game::PlayerDataContain saved;
    if (!game::DecodeRecord(app.prefs().GetString("DataPlayer"), saved, error) ||
        !(saved == played))
        std::abort();
    game::SetPlatformScene(nullptr);
    eng::Resources::Clear();
    eng::Resources::SetScene(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(DataDir(), ec);
    fs::create_directories(DataDir(), ec);
    std::ofstream(DataDir() + "/prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        Play();
    } catch (const eng::StoreUnavailable&) {
        // A store the game refuses to start on is a clear stop, not a finding.
    }
    return 0;
}
