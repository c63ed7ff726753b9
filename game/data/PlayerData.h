#pragma once
#include <memory>
#include <string>

#include "game/data/Records.h"
#include "game/data/TuningTables.h"

namespace game {

// The data asset assets/data/PlayerData.json: the record a fresh install starts from and the
// tuning tables. `Data` is the current record of the running game; start-up replaces it
// (DataManager::CheckDataDefault), so whatever the file holds there is never used.
struct PlayerData {
    PlayerDataContain Data;
    PlayerDataContain PlayerDataDefault;
    game::DataDefault DataDefault;

    // Reads the asset; an eng::AssetError names the file and the JSON path of what is wrong.
    static std::shared_ptr<PlayerData> Load(const std::string& path);
    // <assets>/data/PlayerData.json, where <assets> is $SKYSHOT_ASSETS or the source tree's.
    static std::string DefaultPath();
    // The asset of the running game, read on first use.
    static std::shared_ptr<PlayerData> Shared();
    // Starts reading Shared() on a thread of its own, so the first use finds it read (or waits
    // for the rest of it); a broken file is still reported by that first use.
    static void LoadAhead();
};

template <>
struct RecordFields<PlayerData> {
    using T = PlayerData;
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Data), SKYSHOT_FIELD(PlayerDataDefault), SKYSHOT_FIELD(DataDefault));
};

}  // namespace game
