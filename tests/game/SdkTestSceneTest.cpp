/*
 * Loads the SDK test scene and works it through its buttons, the way a person would. A click finds
 * an active button by name, runs its handler and then one frame. The effect is read from the
 * visible panels, the log or the messages that reach a recording bridge. The scene starts on the
 * desk client, which answers by itself; tests that need the exact requests swap in the bridge
 * after loading. Buttons on a tab can be clicked only once that tab is open.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "game/dev/SdkTestComponents.h"
#include "game/dev/sdktest/SdkTestLog.h"
#include "game/platform/ADManager.h"
#include "game/platform/PlatformComponents.h"
#include "game/screens/Register.h"

namespace {

using sdktest::PlatformTest;
using sdktest::RecordingBridge;

// The SDK test scene as authored, over the desk client unless a test puts the binding in.
class SdkTestScene : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Components are registered before loading, because the scene and the overlays are built
        // from them. The resource scene is set before the overlays are made, since Instantiate is
        // given no scene of its own.
        eng::RegisterUiComponents();
        game::RegisterPlatformComponents();
        game::RegisterTips();
        game::RegisterSdkTestComponents();
        eng::Resources::SetScene(&scene);
        eng::Resources::LoadScene("sdk-test", scene);
        for (const char* overlay : {"Ui/AdPlaceholders", "Ui/Tips"})
            eng::Resources::Instantiate(overlay);
        // Shortens the video to three frames at 1/60 second, so tests can wait it out with a few
        // frames.
        Desk().settings.videoSeconds = 0.05f;
        Frames(1);
    }
    void TearDown() override {
        // The scene's objects are destroyed first, and the resources they were made from are
        // cleared after that.
        PlatformTest::TearDown();
        eng::Resources::Clear();
        eng::Resources::SetScene(nullptr);
    }
    // A click, then a frame, as the driver's click runs one.
    void Click(const std::string& name) {
        // Inactive objects are left out, so a button on a closed tab fails here instead of being
        // pressed unseen. A failed assertion leaves only this helper; the calling test goes on.
        eng::GameObject* o = scene.FindByName(name, /*includeInactive=*/false);
        ASSERT_NE(o, nullptr) << name;
        auto* b = o->GetComponent<eng::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->Click();
        Frames(1);
    }
    // Takes the parents into account: a panel that is active itself but lies under a hidden parent
    // is not shown.
    bool Shown(const std::string& name) {
        eng::GameObject* o = scene.FindByName(name);
        return o && o->activeInHierarchy();
    }
    // Copies the lines, so the result does not change when more are logged. The scene must hold a
    // log view, as the pointer is used unchecked.
    std::vector<std::string> OnScreen() {
        auto* view = scene.FindObjectOfType<game::SdkTestLog>();
        return {view->lines().begin(), view->lines().end()};
    }
};

TEST_F(SdkTestScene, TabsShowOnePanelAtATime) {
    EXPECT_TRUE(Shown("LoginPanel"));
    EXPECT_FALSE(Shown("AdsPanel"));
    // Each click is checked from both sides: the new panel appears and the one before it goes
    // away.
    Click("TabAds");
    EXPECT_TRUE(Shown("AdsPanel"));
    EXPECT_FALSE(Shown("LoginPanel"));
    EXPECT_FALSE(Shown("OtherMethodsPanel"));
    Click("TabOtherMethods");
    EXPECT_TRUE(Shown("OtherMethodsPanel"));
    EXPECT_FALSE(Shown("AdsPanel"));
    Click("TabLogin");
    EXPECT_TRUE(Shown("LoginPanel"));
    EXPECT_FALSE(Shown("OtherMethodsPanel"));
}

TEST_F(SdkTestScene, LoginButtonsAskTheFacadeByLoginState) {
    // The bridge goes in after the scene has loaded and still gets the requests, so the buttons
    // use the client that is current when they are clicked.
    RecordingBridge& bridge = UseAndroid();
    Click("LogoutButton");
    Click("SwitchAccountButton");
    EXPECT_TRUE(bridge.sent.empty());  // not logged in yet
    Click("LoginButton");
    ASSERT_EQ(bridge.sent.size(), 1u);
    EXPECT_EQ(bridge.sent[0].first, 1);
    Receiver().recieveMessageFromAndroid(R"({"type":2,"msg":"u"})");
    // Three clicks add two messages: a player who is logged in gets no second login request, while
    // logout sends 23 and switching sends 22. The total is therefore three.
    Click("LoginButton");
    Click("LogoutButton");
    Click("SwitchAccountButton");
    ASSERT_EQ(bridge.sent.size(), 3u);
    EXPECT_EQ(bridge.sent[1].first, 23);
    EXPECT_EQ(bridge.sent[2].first, 22);
}

TEST_F(SdkTestScene, TheMainPanelLogsTheClientCallbacks) {
    Client();  // the main panel's handlers are on the desk client
    // For type 6 propNumber decides the line: 1 logs success and 0 logs failure, although both
    // messages are well formed.
    for (auto [data, line] : std::vector<std::pair<std::string, std::string>>{
             {R"({"type":0,"msg":""})", "sdk初始化成功"},
             {R"({"type":1,"msg":""})", "sdk初始化失败"},
             {R"({"type":2,"msg":"u"})", "登录成功！"},
             {R"({"type":3,"msg":""})", "登录失败！"},
             {R"({"type":7,"msg":"1"})", "激励视频播放成功"},
             {R"({"type":7,"msg":"0"})", "激励视频播放失败"},
             {R"({"type":6,"msg":{"propNumber":1,"propType":"c","msg":"m"}})", "道具下放成功"},
             {R"({"type":6,"msg":{"propNumber":0,"propType":"c","msg":"m"}})", "道具下放失败"},
         }) {
        logs.Clear();
        Receiver().recieveMessageFromAndroid(data);
        EXPECT_TRUE(logs.Contains(line)) << data;
    }
}

TEST_F(SdkTestScene, AdButtonsShowThePlaceholdersAndTheRewardResult) {
    Click("TabAds");
    Click("ShowBannerAD");
    EXPECT_TRUE(Shown("Banner"));
    Click("HideBannerAD");
    EXPECT_FALSE(Shown("Banner"));
    Click("ShowInterAD");
    EXPECT_TRUE(Shown("Inter"));
    Click("CloseInter");
    EXPECT_FALSE(Shown("Inter"));
    Click("ShowBigNativeAD");
    EXPECT_TRUE(Shown("BigNative"));
    Click("CloseBigNative");
    EXPECT_FALSE(Shown("BigNative"));

    // The click has already run one frame, about 0.017 of the 0.05 seconds, so the video is still
    // up. Five more frames bring it to 0.1 seconds, past the end.
    Click("ShowRewardAD");
    EXPECT_TRUE(Shown("Video"));
    Frames(5);
    EXPECT_FALSE(Shown("Video"));
    EXPECT_TRUE(logs.Contains("激励视频播放成功"));
    Desk().settings.resultCode = "0";
    Click("ShowRewardAD");
    Frames(5);
    EXPECT_TRUE(logs.Contains("激励视频播放失败"));
    // The last line on screen must be the failure, which shows that the view follows the log and
    // puts new lines at the end.
    EXPECT_EQ(OnScreen().back(), "激励视频播放失败");
}

TEST_F(SdkTestScene, OtherButtonsLogTheirResults) {
    Click("TabOtherMethods");
    Click("getQueryGameDateURL");
    // Each result is logged in Chinese and in English by separate lines, so both are checked.
    EXPECT_TRUE(logs.Contains("url地址：desk://gamedata/1.0.1"));
    EXPECT_TRUE(logs.Contains("URL address:：desk://gamedata/1.0.1"));
    Click("setGameArchive");
    EXPECT_TRUE(logs.Contains("存档数据存档的游戏数据/Game data to be archived"));
    EXPECT_TRUE(logs.Contains("archived data存档的游戏数据/Game data to be archived"));
    EXPECT_TRUE(logs.Contains("游戏数据{"));
    // The earlier archive lines would satisfy the search below, so the log is emptied before the
    // archive is cleared and read again.
    logs.Clear();
    Click("clearGameArchive");
    Click("getGameArchive");
    EXPECT_FALSE(logs.Contains("archived data存档"));
    Click("getBlockedWords");
    EXPECT_TRUE(logs.Contains("查询是否成功：true      是否包括敏感词：false"));
    EXPECT_TRUE(logs.Contains("Query results：true      Include sensitive words：false"));
    Click("UmCustomEvent");
    Click("UmCustomEvents");
    Click("requestChannelValue");
    EXPECT_TRUE(logs.Contains("Coin 100"));
}

TEST_F(SdkTestScene, OtherButtonsSendTheFixedArguments) {
    RecordingBridge& bridge = UseAndroid();
    Click("TabOtherMethods");
    for (const char* b : {"getQueryGameDateURL", "setGameArchive", "getGameArchive",
                          "clearGameArchive", "UmCustomEvent", "UmCustomEvents", "getBlockedWords"})
        Click(b);
    using Sent = std::vector<std::pair<int, std::string>>;
    // The bridge gives no answers, so the list holds just the requests, in click order. Saving
    // joins slot and data with an underscore, as in "1_" followed by the text, while reading and
    // clearing send the slot alone. Both custom event buttons use type 20 and differ only in their
    // text.
    EXPECT_EQ(bridge.sent, (Sent{{12, "1.0.1"},
                                 {25, "1_存档的游戏数据/Game data to be archived"},
                                 {26, "1"},
                                 {31, "1"},
                                 {20, "CustomEvent"},
                                 {20, "Coin 100"},
                                 {30, "sb"}}));
}

TEST_F(SdkTestScene, AnArchiveResultThatIsNotTheObjectIsReportedNotTrusted) {
    UseAndroid();
    Click("TabOtherMethods");
    // The slots of the new client are empty, and this click fills OnArchiveResult. Without it the
    // direct call below would throw.
    Click("getGameArchive");
    // The four texts fail in different ways: no JSON, an array instead of an object, a number
    // where text is needed, and no gameArchive entry. In each case the raw text is still logged,
    // next to an error, but no line presents it as archive data.
    for (const char* msg : {"plain", "[1]", "{\"gameArchive\":5}", "{}"}) {
        logs.Clear();
        Client().OnArchiveResult(msg);
        EXPECT_TRUE(logs.Contains(std::string("游戏数据") + msg)) << msg;
        EXPECT_TRUE(logs.Contains("gameArchive", sdktest::LogLevel::Error)) << msg;
        EXPECT_FALSE(logs.Contains("存档数据")) << msg;
    }
}

}  // namespace
