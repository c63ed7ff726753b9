#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/platform/Log.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/tween/TweenSystem.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"

// An in-memory store, a tween system, a scene and the small asset of tests/fixtures/data; the
// log is captured.
class DataTest : public ::testing::Test {
  protected:
    eng::MemoryPreferences prefs;
    eng::TweenSystem tweens;
    std::vector<std::string> logged;
    std::shared_ptr<game::PlayerData> asset;
    eng::Scene scene;

    void SetUp() override {
        eng::Preferences::SetCurrent(&prefs);
        eng::Log::sink = [this](eng::Log::Level, const std::string& line) {
            logged.push_back(line);
        };
        asset = game::PlayerData::Load(std::string(SKYSHOT_FIXTURES_DIR) + "/data/PlayerData.json");
    }
    void TearDown() override {
        eng::Log::sink = nullptr;
        eng::Preferences::SetCurrent(nullptr);
    }

    // A data manager on the asset (the fixture's unless given), not yet started.
    game::DataManager* NewDataManager(std::shared_ptr<game::PlayerData> data = nullptr) {
        auto* dm = scene.CreateObject("DataManager")->AddComponent<game::DataManager>();
        dm->PlayerData = data ? data : asset;
        return dm;
    }
    game::DataManager* StartedDataManager() {
        game::DataManager* dm = NewDataManager();
        dm->CheckDataDefault();
        return dm;
    }
    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            tweens.Update(1 / 60.f, 1 / 60.f);
    }
};
