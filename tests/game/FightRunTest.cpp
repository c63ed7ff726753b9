// Whole stretches of play through the driver, in the real game scene, with a record past the
// tutorial: the first tap and the camera's move to the first enemy ground, a headshot's kill
// and its coins.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "game/GameSetup.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/PlatformScene.h"
#include "game/world/Ground.h"
#include "tests/game/FightFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class FightRun : public ::testing::Test {
  protected:
    void SetUp() override {
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        game::RegisterGame(app);
        ASSERT_TRUE(app.LoadScene("game"));
        app.RunFrames(40);
        game::DataManager::Instance->Data().GameSetting.TutorialCOmplete = true;
    }
    void TearDown() override {
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    std::string Run(const std::string& line) { return app.driver().Execute(line); }
    Json State() { return app.driver().State(); }
    // Runs frames until the state satisfies `done`, for at most `seconds`.
    template <class Done>
    bool WaitFor(Done done, float seconds = 10) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done(State())) return true;
            app.RunFrame();
        }
        return done(State());
    }
    // Start level 1 and take the first tap; true once an enemy is on its ground.
    bool StartAndFirstTap() {
        if (Run("start level 1") != "ok") return false;
        if (!WaitFor([](const Json& s) { return s["hero"].is_object() && s["grounds"] == 1; }))
            return false;
        Run("wait 1.5");  // the hero lands on its first ground
        if (Run("tap") != "ok") return false;
        return WaitFor([](const Json& s) { return s["input"]["Zoom"] == true; });
    }

    eng::Application app{fighttest::Headless()};
};

TEST_F(FightRun, TheFirstTapBringsTheFirstEnemyGroundAndOpensFiring) {
    ASSERT_TRUE(StartAndFirstTap()) << State().dump();
    Json s = State();
    EXPECT_EQ(s["input"]["TabtoStart"], true);
    EXPECT_EQ(s["grounds"], 2);
    // The camera rests above the enemy ground, at the zoom it had before the tap.
    game::Ground* enemyGround = game::GamePlayController::Instance->GroundEnemy.get();
    ASSERT_NE(enemyGround, nullptr);
    eng::Vec3 g = enemyGround->transform().position();
    EXPECT_FLOAT_EQ(s["camera"]["x"].get<float>(), g.x);
    EXPECT_FLOAT_EQ(s["camera"]["y"].get<float>(), g.y + 4);
    EXPECT_EQ(s["camera"]["size"].get<float>(), 9.6f);
    // Taps during the start sequence were not counted as shots, and the home screen is gone.
    EXPECT_EQ(s["hero"]["GunState"], "None");
    EXPECT_EQ(s["screens"].dump().find("\"UiHome\""), std::string::npos);
}

TEST_F(FightRun, AHeadshotKillsAnOrdinaryEnemyAndCreditsTenCoins) {
    ASSERT_TRUE(StartAndFirstTap());
    int coins = State()["record"]["Coin"];
    int xcoin = State()["XCoin"];
    ASSERT_EQ(Run("shoot head"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["CountEnemy"] == 1; }));
    ASSERT_TRUE(WaitFor([&](const Json& s) { return s["record"]["Coin"] == coins + 10 * xcoin; }))
        << State().dump();
    EXPECT_EQ(State()["TotalHeadShoot"], 1);
}

}  // namespace
