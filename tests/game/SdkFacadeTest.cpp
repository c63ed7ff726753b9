/*
 * Checks the SDK facade from both ends. Over the recording bridge, a request shows up as a
 * numbered message in sent, and the test plays the native side by handing JSON to the receiver.
 * Over the desk client, requests raise events on the hub, and the placeholder listener turns them
 * into visible panels. Further tests cover the vibration setting and the hub's own rules for
 * order, duplicates and removal. The base fixture installs a new client and releases the global
 * objects for each test, so handlers and listeners start out empty.
 */
#include <optional>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FakeServices.h"
#include "engine/platform/Services.h"
#include "game/platform/ADManager.h"
#include "game/platform/EventManager.h"
#include "game/platform/MineSDKManager.h"

namespace {

using game::ClientEventType;
using game::EventManager;
using game::MineSDKManager;
using game::SDKManager;
using sdktest::LogLevel;
using sdktest::PlatformTest;
using sdktest::RecordingBridge;

class SdkFacade : public PlatformTest {
  protected:
    // The native side says a video is ready; results arrive as type 7 messages.
    RecordingBridge& AndroidWithVideo() {
        // The returned reference belongs to the installed client and is good only until another
        // client is installed. A flag missing from the table reads as false, so without the next
        // line ShowReward would be refused.
        RecordingBridge& bridge = UseAndroid();
        bridge.flags["getVideoFlag"] = true;
        return bridge;
    }
    // The code is pasted into the JSON as it stands, so it must not contain quotes or backslashes.
    void Result(const std::string& code) {
        Receiver().recieveMessageFromAndroid(R"({"type":7,"msg":")" + code + R"("})");
    }
};

TEST_F(SdkFacade, TheActionRunsOnlyForTheCodeOneAndStaysInstalled) {
    AndroidWithVideo();
    int runs = 0;
    MineSDKManager::Instance().ShowReward([&] { ++runs; });
    // The code is compared as a whole string: "1 " and "11" fail although they start with 1. These
    // failures must also leave the handler in place, since the "1" that follows still runs it.
    for (const char* code : {"0", "", "2", "1 ", "11", "-1"})
        Result(code);
    EXPECT_EQ(runs, 0);
    Result("1");
    EXPECT_EQ(runs, 1);
    Result("1");  // the handler stays until the next request replaces it
    EXPECT_EQ(runs, 2);
}

TEST_F(SdkFacade, ARewardRequestDispatchesReturnGameThenPlays) {
    struct Spy : game::IClientEventListener {
        RecordingBridge* bridge;
        // 99 is a count the bridge cannot have here. Reading 0 afterwards therefore proves two
        // things: the listener was called, and nothing had been sent by then.
        size_t sentWhenCalled = 99;
        void OnClientEventHandler(ClientEventType, const std::vector<std::any>& p) override {
            EXPECT_TRUE(p.empty());
            sentWhenCalled = bridge->sent.size();
        }
    } spy;
    // The bridge pointer must be set before the request, because the listener reads it during the
    // dispatch.
    spy.bridge = &AndroidWithVideo();
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, &spy);
    MineSDKManager::Instance().ShowReward([] {});
    EXPECT_EQ(spy.sentWhenCalled, 0u);
    ASSERT_EQ(spy.bridge->sent.size(), 1u);
    EXPECT_EQ(spy.bridge->sent[0].first, 5);
    // The hub holds the address of a local object, so it has to be taken off before the function
    // returns.
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, &spy);
}

TEST_F(SdkFacade, ANewerRequestReplacesTheHandler) {
    AndroidWithVideo();
    std::vector<std::string> ran;
    MineSDKManager::Instance().ShowReward([&] { ran.push_back("first"); });
    // No result came for the first request. Its action is dropped, not queued, so one success runs
    // just the second.
    MineSDKManager::Instance().ShowReward([&] { ran.push_back("second"); });
    Result("1");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(SdkFacade, NoVideoShowsTheTipAndNeverRunsTheAction) {
    RecordingBridge& bridge = AndroidWithVideo();
    std::vector<std::string> ran;
    MineSDKManager::Instance().ShowReward([&] { ran.push_back("older"); });
    // Drops the message of the older request, so that an empty list below speaks for the refused
    // one alone.
    bridge.sent.clear();
    // The flag is asked again at each request, so changing it between two requests is enough. A
    // refused request leaves the handler slot untouched.
    bridge.flags["getVideoFlag"] = false;
    MineSDKManager::Instance().ShowReward([&] { ran.push_back("refused"); });
    EXPECT_TRUE(logs.Contains("暂无广告提示"));
    EXPECT_TRUE(bridge.sent.empty());
    // A late success for the older request still reaches the older handler.
    Result("1");
    EXPECT_EQ(ran, std::vector<std::string>{"older"});
}

TEST_F(SdkFacade, LoginAfterALoginOnlyLogs) {
    RecordingBridge& bridge = UseAndroid();
    SDKManager::Instance().Login();
    EXPECT_EQ(bridge.sent.size(), 1u);
    // The type 2 message is what marks the player as logged in; sending the request did not. From
    // here on Login finds that flag and stops before the bridge.
    Receiver().recieveMessageFromAndroid(R"({"type":2,"msg":"u1"})");
    bridge.sent.clear();
    SDKManager::Instance().Login();
    EXPECT_TRUE(bridge.sent.empty());
    EXPECT_TRUE(logs.Contains("玩家已经登录"));
}

TEST_F(SdkFacade, TheHiddenVideoNeverTakesTheAction) {
    RecordingBridge& bridge = UseAndroid();
    // The hidden video has a flag of its own: getVideoFlag is left false here and the request
    // still goes out, as message 32. The action passed in is not installed as the reward handler,
    // so a success code finds nothing to run.
    bridge.flags["getHiddenVideoFlag"] = true;
    bool ran = false;
    MineSDKManager::Instance().ShowHiddenVideo([&] { ran = true; });
    Result("1");
    EXPECT_FALSE(ran);
    EXPECT_EQ(bridge.sent.back().first, 32);
    EXPECT_TRUE(logs.Contains("特殊激励视频播放"));
}

// The device's haptics replaced by a recorder.
class SdkHaptics : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The raw pointer is taken before the move, since owned is null afterwards. The services
        // own the recorder, and the pointer is good for as long as they do.
        auto owned = std::make_unique<eng::RecordingHaptics>();
        haptics = owned.get();
        services.haptics = std::move(owned);
        eng::Services::SetCurrent(&services);
    }
    void TearDown() override {
        // The current services point at a member of this fixture, so the pointer is cleared before
        // the fixture goes away.
        eng::Services::SetCurrent(nullptr);
        PlatformTest::TearDown();
    }
    eng::Services services;
    eng::RecordingHaptics* haptics = nullptr;
};

TEST_F(SdkHaptics, APulseIsPlayedAndLoggedUnlessVibrationIsSwitchedOff) {
    // A reference, not a copy, so it shows the pulses recorded later in the test.
    auto& pulses = haptics->pulses;
    using Pulses = std::vector<std::string>;
    MineSDKManager::Instance().Shock(game::HapticKind::Selection);  // no key: on
    EXPECT_EQ(pulses, Pulses{"Selection"});
    EXPECT_TRUE(logs.Contains("震动Selection"));

    // 0 is off; 1 is on, and so is a value the game never writes (the default, as no key).
    struct Case {
        std::optional<int> number;
        const char* text;
        bool pulse;
    } cases[] = {{0, nullptr, false}, {1, nullptr, true}, {7, nullptr, true},
                 {-1, nullptr, true}, {{}, "on", true},   {{}, "0", true}};
    for (const Case& c : cases) {
        pulses.clear();
        logs.Clear();
        // The stored kind matters as well as the value: the integer 0 switches vibration off, but
        // the text "0" does not, so that row still expects one pulse.
        if (c.number)
            prefs.SetInt("Vibration", *c.number);
        else
            prefs.SetString("Vibration", c.text);
        MineSDKManager::Instance().Shock(game::HapticKind::HeavyImpact);
        // The text is read only in rows without a number, because it is null in the others.
        std::string what = c.number ? std::to_string(*c.number) : std::string("\"") + c.text + "\"";
        EXPECT_EQ(pulses.size(), c.pulse ? 1u : 0u) << what;
        EXPECT_EQ(logs.Contains("震动HeavyImpact"), c.pulse);
    }
}

// Records the events it is given under its own name.
struct NamedListener : game::IClientEventListener {
    NamedListener(std::string n, std::vector<std::string>* out) : name(std::move(n)), calls(out) {}
    // The call is noted before onCall runs, so the record stands even when onCall changes the
    // hub's list.
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) override {
        calls->push_back(name + ":" + game::ToString(type));
        if (onCall) onCall();
    }
    // The hub puts this name in its message about a listener that is registered twice.
    std::string ListenerName() const override { return name; }
    std::string name;
    std::vector<std::string>* calls;
    std::function<void()> onCall;
};

TEST_F(SdkFacade, TheHubCallsListenersOnceEachInRegistrationOrder) {
    std::vector<std::string> calls;
    NamedListener a("a", &calls), b("b", &calls);
    auto& hub = EventManager::Instance();
    hub.DispatchClientEvent(ClientEventType::ShowInter);  // no list yet
    // b is registered before a on purpose, so that the expected order cannot come from sorting by
    // name. The second attempt for b is refused with a log line and b keeps its first place,
    // giving b then a, once each.
    hub.RegisterClientEventListener(ClientEventType::ShowInter, &b);
    hub.RegisterClientEventListener(ClientEventType::ShowInter, &a);
    hub.RegisterClientEventListener(ClientEventType::ShowInter, &b);
    EXPECT_TRUE(logs.Contains("The listener(b) has been registered for Client Event(ShowInter)."));
    hub.DispatchClientEvent(ClientEventType::ShowInter);
    hub.DispatchClientEvent(ClientEventType::ShowBanner);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:ShowInter", "a:ShowInter"}));

    // A listener that takes another off the list while being called: the other is not called.
    calls.clear();
    // b stands before a in the list, so a is still waiting for its turn when b removes it. The hub
    // has to notice a removal made in the middle of a dispatch.
    b.onCall = [&] { hub.UnRegisterClientEventListener(ClientEventType::ShowInter, &a); };
    hub.DispatchClientEvent(ClientEventType::ShowInter);
    EXPECT_EQ(calls, std::vector<std::string>{"b:ShowInter"});
    hub.UnRegisterClientEventListener(ClientEventType::ShowInter, &b);
    hub.UnRegisterClientEventListener(ClientEventType::HideBanner, &b);  // no list: nothing
}

// Puts the placeholder listener over four plain panels, so a facade call can be followed to the
// panel it shows. No bridge is installed; the desk client from the base fixture answers.
class SdkDesk : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        eng::GameObject* root = scene.CreateObject("AdPlaceholders");
        for (const char* name : {"banner", "inter", "video", "bigNative"}) {
            panels[name] = scene.CreateObject(name, &root->transform());
            // Panels start hidden, so one that is shown later must have been shown by an event.
            panels[name]->SetActive(false);
        }
        ads = root->AddComponent<game::ADManager>();
        // The panel fields are filled before the first frame, so the manager has them by its first
        // update.
        ads->banner = panels["banner"];
        ads->inter = panels["inter"];
        ads->video = panels["video"];
        ads->bigNative = panels["bigNative"];
        Frames(1);
    }
    bool Shown(const char* name) { return panels[name]->activeSelf(); }
    std::map<std::string, eng::GameObject*> panels;
    game::ADManager* ads = nullptr;
};

TEST_F(SdkDesk, AdsRaiseTheEventsThatShowThePlaceholders) {
    auto& sdk = MineSDKManager::Instance();
    sdk.ShowBanner("0");
    EXPECT_TRUE(Shown("banner"));
    sdk.HidenBanner();
    EXPECT_FALSE(Shown("banner"));
    sdk.ShowInters();
    EXPECT_TRUE(Shown("inter"));
    sdk.ShowBigNative();
    EXPECT_TRUE(Shown("bigNative"));

    // The inter and big native panels are still shown from above. Hiding them all makes a later
    // visible panel the work of the calls below.
    for (auto& [name, panel] : panels)
        panel->SetActive(false);
    // Settings are read at each request, so a change takes effect without a new client.
    Desk().settings.inters = Desk().settings.bigNative = false;
    sdk.ShowInters();
    sdk.ShowBigNative();
    EXPECT_FALSE(Shown("inter"));
    EXPECT_FALSE(Shown("bigNative"));
}

TEST_F(SdkDesk, ARewardedVideoPlaysItsPlaceholderThenReportsTheSetCode) {
    // At 1/60 second a frame, 0.05 seconds is three frames. After two frames 0.033 seconds have
    // passed and the video still plays; after four it is 0.067 and the result has come. The test
    // skips the third frame, where rounding could decide either way.
    Desk().settings.videoSeconds = 0.05f;
    int runs = 0;
    MineSDKManager::Instance().ShowReward([&] { ++runs; });
    EXPECT_TRUE(Shown("video"));
    Frames(2);
    EXPECT_TRUE(Shown("video"));
    EXPECT_EQ(runs, 0);
    Frames(2);
    EXPECT_FALSE(Shown("video"));
    EXPECT_EQ(runs, 1);

    Desk().settings.resultCode = "0";
    // Adding 10 instead of 1 would make a wrong run stand out as 11. With code "0" the video still
    // plays to its end and closes, but the action is not run.
    MineSDKManager::Instance().ShowReward([&] { runs += 10; });
    Frames(10);
    EXPECT_FALSE(Shown("video"));
    EXPECT_EQ(runs, 1);
}

TEST_F(SdkDesk, WithVideoOffTheRequestIsRefused) {
    Desk().settings.video = false;
    bool ran = false;
    MineSDKManager::Instance().ShowReward([&] { ran = true; });
    // 200 frames are about 3.3 seconds, which leaves time for a late video or result to show up.
    Frames(200);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(Shown("video"));
    EXPECT_TRUE(logs.Contains("暂无广告提示"));
}

TEST_F(SdkDesk, AHiddenVideoShowsThePlaceholderAndReportsNothing) {
    Desk().settings.videoSeconds = 0.05f;
    std::vector<std::string> codes;
    // Fills the reward slot directly, so any code the hidden video reported would be caught,
    // whatever its value.
    Client().OnRewardVideo = [&](const std::string& c) { codes.push_back(c); };
    MineSDKManager::Instance().ShowHiddenVideo([] {});
    EXPECT_TRUE(Shown("video"));
    Frames(5);
    EXPECT_FALSE(Shown("video"));
    EXPECT_TRUE(codes.empty());
}

TEST_F(SdkDesk, DeskLoginAndArchivesAnswerThroughTheReceiver) {
    bool loggedIn = false;
    Client().OnLoginSucceeded = [&] { loggedIn = true; };
    SDKManager::Instance().Login();
    // No frame is run after Login: the desk client answers through the receiver before the call
    // returns.
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(Receiver().IsLogin);
    EXPECT_FALSE(SDKManager::Instance().GetUid().empty());

    std::vector<std::string> archives;
    // The result comes as JSON text with the data under gameArchive. A missing or non-string entry
    // throws here and fails the test.
    Client().OnArchiveResult = [&](const std::string& m) {
        archives.push_back(nlohmann::json::parse(m).at("gameArchive").get<std::string>());
    };
    // Setting and clearing answer with a result just as getting does, so these four calls leave
    // four entries, in call order.
    SDKManager::Instance().setGameArchive("1", "data");
    SDKManager::Instance().getGameArchive("1");
    SDKManager::Instance().ClearGameArchive("1");
    SDKManager::Instance().getGameArchive("1");
    EXPECT_EQ(archives, (std::vector<std::string>{"data", "data", "", ""}));
}

TEST_F(SdkDesk, ThePlaceholderListenerLeavesTheHubWhenDestroyed) {
    // Destroys the panels along with their parent, so ads and the pointers in panels must not be
    // used after this.
    scene.DestroyImmediate(&ads->gameObject());
    MineSDKManager::Instance().ShowInters();  // nothing listens any more: no crash
    EXPECT_EQ(game::ADManager::Current(), nullptr);
}

}  // namespace
