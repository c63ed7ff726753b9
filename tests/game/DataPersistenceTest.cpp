// The persistent objects against a real store folder: what a headless run followed by `quit`
// leaves behind, and what the next run reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/object/Scene.h"
#include "engine/prefs/FilePreferences.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/DataComponents.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/SaveFormat.h"

namespace {
namespace fs = std::filesystem;
using namespace game;

// Plays whole runs of the game on a store folder in the system's temporary directory and reads
// back the files they leave. RunGame opens the store, creates the persistent objects, lets the
// test change the data, and ends with a quit or a pause, either of which saves. Successive runs in
// one test share the folder, so each starts from what the one before wrote. The process id in the
// folder name keeps test processes running at the same time apart.
class DataPersistence : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("skyshot-data-" + std::to_string(::getpid()));
        // Clears what an interrupted earlier process with the same id may have left, so the first
        // run starts with no save.
        fs::remove_all(dir);
    }
    void TearDown() override {
        eng::Preferences::SetCurrent(nullptr);
        fs::remove_all(dir);
    }

    // One run of the game: open the store, create the objects, play, then quit or pause.
    template <class Play>
    void RunGame(Play play, bool quit = true) {
        // Declared before the scene and the tweens, so it is destroyed after them. The current
        // pointer is cleared before any of the three goes.
        auto store = eng::OpenFilePreferences(dir.string());
        eng::Preferences::SetCurrent(store.get());
        eng::TweenSystem tweens;
        eng::Scene scene;
        PersistenceObjects objects = CreatePersistenceObjects(scene);
        play(*objects.dataManager);
        if (quit)
            scene.BroadcastApplicationQuit();
        else
            scene.BroadcastApplicationPause(true);
        eng::Preferences::SetCurrent(nullptr);
    }

    nlohmann::json StoreFile() {
        std::ifstream in(dir / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    PlayerDataContain SavedRecord() {
        PlayerDataContain r;
        std::string error;
        // A missing "DataPlayer" makes at() throw, which also fails the test, so a run that saved
        // nothing cannot pass as an empty record.
        EXPECT_TRUE(DecodeRecord(StoreFile().at("DataPlayer").get<std::string>(), r, error))
            << error;
        return r;
    }
    fs::path dir;
};

TEST_F(DataPersistence, QuitLeavesTheDefaultRecordAndTheNextRunReadsIt) {
    PlayerDataContain first;
    // The record is copied out because the manager goes with its scene when the run ends.
    RunGame([&](DataManager& dm) { first = dm.Data(); });
    EXPECT_EQ(first, PlayerData::Shared()->PlayerDataDefault);
    nlohmann::json store = StoreFile();
    EXPECT_EQ(store.at("DataDefault"), 1);
    EXPECT_EQ(SavedRecord(), PlayerData::Shared()->PlayerDataDefault);

    RunGame(
        [&](DataManager& dm) {
            EXPECT_EQ(dm.Data(), PlayerData::Shared()->PlayerDataDefault);
            // The quit of the first run set the first-open flag after its save.
            EXPECT_FALSE(dm.Data().GameSetting.CheckFistOnpentGame);
            // These two calls change memory only; the pause at the end of the run is what brings
            // them to the file for the third run.
            dm.AddCoinNormal(250);
            dm.SaveCurrentGun(GunType::MD35, 1);
        },
        /*quit=*/false);
    EXPECT_EQ(SavedRecord().Coin, PlayerData::Shared()->PlayerDataDefault.Coin + 250);

    RunGame([&](DataManager& dm) {
        EXPECT_EQ(dm.Data().Coin, PlayerData::Shared()->PlayerDataDefault.Coin + 250);
        EXPECT_EQ(dm.Data().CurrentGun, GunType::MD35);
        EXPECT_EQ(dm.Data().Guns[1].GunStatus, GunStatus::Unlock);
        // The pause set the first-open flag after its save, so it waits for the next save.
        EXPECT_FALSE(dm.Data().GameSetting.CheckFistOnpentGame);
    });
}

TEST_F(DataPersistence, AnUnreadableSaveIsCopiedAsideBeforeTheQuitSaveReplacesIt) {
    fs::create_directories(dir);
    // The folder must exist before the stream can create the file. Characters after the Base64
    // padding make the whole text unreadable, even though the part before them is well formed.
    std::ofstream(dir / "prefs.json") << R"({"DataDefault": 1, "DataPlayer": "e30=!!"})";
    RunGame([](DataManager& dm) { EXPECT_EQ(dm.Data(), PlayerData::Shared()->PlayerDataDefault); });
    int copies = 0;
    for (auto& entry : fs::directory_iterator(dir)) {
        // The copy's name has a varying end, so it is found by its prefix.
        if (entry.path().filename().string().rfind("DataPlayer.bad-", 0) != 0) continue;
        ++copies;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "e30=!!");
    }
    EXPECT_EQ(copies, 1);
    // The quit save has replaced the bad text by a readable default record, while the copy still
    // holds the original characters.
    EXPECT_EQ(SavedRecord(), PlayerData::Shared()->PlayerDataDefault);
}

}  // namespace
