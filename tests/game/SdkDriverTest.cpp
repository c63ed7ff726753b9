/*
 * Drives a headless application through its text command driver, as a script would, and checks the
 * effect in the JSON state, the current SDK client and the scene. A command goes through Run and
 * answers "ok" or a text starting with "error: ", while State is read afresh for each check. Some
 * tests call the SDK facade directly and use the driver only to run frames or read the outcome.
 * The client, the platform scene and the resources are process-wide, so the fixture replaces them
 * before a test and clears the scene pointers after it.
 */
#include <string>

#include <gtest/gtest.h>

#include "SdkLogCapture.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "game/dev/SdkTestComponents.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/DeskSdkClient.h"
#include "game/platform/GlobalObject.h"
#include "game/platform/MineSDKManager.h"
#include "game/platform/PlatformCommands.h"
#include "game/platform/PlatformComponents.h"
#include "game/platform/PlatformScene.h"
#include "game/screens/Register.h"

namespace {

// A headless application with the SDK layer installed and the SDK test scene loaded.
class SdkDriver : public ::testing::Test {
  protected:
    static eng::Options Headless() {
        eng::Options o;
        o.headless = true;
        return o;
    }
    // Global objects left by an earlier test go first, so that the new client and application do
    // not meet them. The component registrations come before the scene is loaded, because its
    // objects are built from those components. If loading fails, the assertion leaves SetUp before
    // a frame is run.
    void SetUp() override {
        game::GlobalObjectBase::ReleaseAll();
        game::ChannelSdkClient::Install(std::make_unique<game::DeskSdkClient>());
        game::RegisterPlatformComponents();
        game::RegisterTips();
        game::RegisterSdkTestComponents();
        game::InstallPlatform(app);
        ASSERT_TRUE(app.LoadScene("sdk-test"));
        app.RunFrames(1);
    }
    // gtest calls this while the members still exist, so the global scene pointers are cleared
    // before app and its scene are destroyed.
    void TearDown() override {
        game::SetPlatformScene(nullptr);
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    std::string Run(const std::string& line) { return app.driver().Execute(line); }
    nlohmann::ordered_json State() { return app.driver().State(); }

    // Members are destroyed in reverse order: logs goes first and resets the log sink, so lines
    // written while app shuts down cannot reach a dead capture.
    eng::Application app{Headless()};
    sdktest::LogCapture logs;
};

TEST_F(SdkDriver, SettingsChangeWhatTheDeskClientAnswers) {
    EXPECT_EQ(State()["sdk"]["video"], true);
    EXPECT_EQ(Run("sdk video off"), "ok");
    EXPECT_FALSE(game::ChannelSdkClient::Current().getVideoFlag());
    EXPECT_EQ(State()["sdk"]["video"], false);
    // Each row pairs a command with the getter it must switch off, called through a member pointer
    // on the client current at that moment.
    for (auto [line, flag] :
         {std::pair{"sdk inter off", &game::ChannelSdkClient::getIntersFlag},
          std::pair{"sdk native off", &game::ChannelSdkClient::getBigNativeFlag},
          std::pair{"sdk hidden off", &game::ChannelSdkClient::getHiddenVideoFlag}}) {
        EXPECT_EQ(Run(line), "ok");
        EXPECT_FALSE((game::ChannelSdkClient::Current().*flag)()) << line;
    }
    EXPECT_EQ(Run("sdk video on"), "ok");
    EXPECT_TRUE(game::ChannelSdkClient::Current().getVideoFlag());
    EXPECT_EQ(Run("sdk result 0"), "ok");
    EXPECT_EQ(State()["sdk"]["result"], "0");
}

TEST_F(SdkDriver, ARewardedVideoRunsAFewFramesHeadlessAndReportsTheSetCode) {
    Run("sdk result 1");
    int runs = 0;
    game::MineSDKManager::Instance().ShowReward([&] { ++runs; });
    // No frame has run since the request, so the video is still playing and the action has not
    // run. The five steps outlast it, and code 1 then runs the action once.
    EXPECT_EQ(State()["sdk"]["videoPlaying"], true);
    Run("step 5");
    EXPECT_EQ(State()["sdk"]["videoPlaying"], false);
    EXPECT_EQ(runs, 1);
}

TEST_F(SdkDriver, MalformedCommandsAnswerAnErrorAndChangeNothing) {
    for (const char* line : {"sdk", "sdk video", "sdk video maybe", "sdk video on off",
                             "sdk result", "sdk result 1 2", "sdk bogus on", "sdk inbound"}) {
        // rfind with start 0 can match only at the very beginning, so a result of 0 means the
        // answer starts with the prefix.
        EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;
    }
    // "sdk video on off" and "sdk result 1 2" begin like valid commands, so these values also show
    // that no part of a refused line was applied.
    EXPECT_EQ(State()["sdk"]["video"], true);
    EXPECT_EQ(State()["sdk"]["result"], "1");
}

TEST_F(SdkDriver, InboundMessagesReachTheReceiver) {
    // The type may be a quoted number. The JSON holds spaces and so does the uid, so the command
    // must hand over the rest of the line unsplit.
    EXPECT_EQ(Run(R"(sdk inbound {"type": "2", "msg": "uid 42"})"), "ok");
    EXPECT_EQ(State()["sdk"]["IsLogin"], true);
    EXPECT_EQ(State()["sdk"]["uid"], "uid 42");
    EXPECT_EQ(Run(R"(sdk inbound {"type":4,"msg":""})"), "ok");
    EXPECT_EQ(Run("sdk inbound not json").rfind("error: ignored: not JSON", 0), 0u);
    EXPECT_EQ(Run(R"(sdk inbound {"type":13,"msg":"true"})").rfind("error: ignored", 0), 0u);
}

TEST_F(SdkDriver, ShowAsksTheFacadeAsAScreenWould) {
    // An object that does not exist counts as not shown, and so does one whose parent is inactive.
    auto shown = [this](const char* name) {
        eng::GameObject* o = app.scene().FindByName(name);
        return o && o->activeInHierarchy();
    };
    EXPECT_EQ(Run("sdk show banner"), "ok");
    EXPECT_TRUE(shown("Banner"));
    EXPECT_EQ(Run("sdk show nobanner"), "ok");
    EXPECT_FALSE(shown("Banner"));
    EXPECT_EQ(Run("sdk show inter"), "ok");
    EXPECT_TRUE(shown("Inter"));
    EXPECT_EQ(Run("click CloseInter"), "ok");
    EXPECT_FALSE(shown("Inter"));
    Run("sdk native off");
    // The answer is "ok" although nothing appears: it tells that the request was made, not that
    // the client had an ad to show.
    EXPECT_EQ(Run("sdk show native"), "ok");
    EXPECT_FALSE(shown("BigNative"));
    EXPECT_EQ(Run("sdk show video"), "ok");
    EXPECT_TRUE(shown("Video"));
    EXPECT_EQ(Run("sdk show bogus").rfind("error: ", 0), 0u);
}

TEST_F(SdkDriver, TheStateReportsTheShownToast) {
    EXPECT_TRUE(State()["tip"].is_null());
    Run("sdk video off");
    game::MineSDKManager::Instance().ShowReward([] {});
    EXPECT_EQ(State()["tip"], "暂无广告");
    // The toast ends by itself with time, so the state goes back to null without a command to
    // close it.
    Run("wait 2.1");
    EXPECT_TRUE(State()["tip"].is_null());
}

}  // namespace
