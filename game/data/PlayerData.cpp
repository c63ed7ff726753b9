#include "game/data/PlayerData.h"

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "game/data/RecordJson.h"

namespace game {

std::shared_ptr<PlayerData> PlayerData::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw eng::AssetError(path, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<PlayerData>();
    ReadError err;
    if (!FromJsonText(text.str(), *asset, err)) throw eng::AssetError(path, err.path, err.what);
    return asset;
}

std::string PlayerData::DefaultPath() {
    const char* env = std::getenv("SKYSHOT_ASSETS");
    return std::string(env && *env ? env : SKYSHOT_ASSETS_DIR) + "/data/PlayerData.json";
}

std::shared_ptr<PlayerData> PlayerData::Shared() {
    static std::shared_ptr<PlayerData> asset = Load(DefaultPath());
    return asset;
}

void PlayerData::LoadAhead() {
    // The static's own guard makes a first use wait for the thread; the future's destructor
    // joins it at exit. A failure leaves the static unmade, for the first use to throw again.
    static std::future<void> ahead = std::async(std::launch::async, [] {
        try {
            Shared();
        } catch (...) {
        }
    });
}

}  // namespace game
