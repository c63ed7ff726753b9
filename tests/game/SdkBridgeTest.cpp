/*
 * Checks what crosses to the native side when the game talks to its SDK. Calls go through the
 * SDKManager facade or straight to the client, and a recording bridge stands in for the platform:
 * it keeps each sent type and message and answers queries from values the test sets. Ad calls
 * first ask a query and send only on a true answer, so a test has to set the flags before it
 * expects a message. A query that throws counts as a refusal.
 */
#include <functional>

#include "SdkFixture.h"
#include "engine/platform/Services.h"

namespace {

using game::SDKManager;
using sdktest::PlatformTest;
using sdktest::RecordingBridge;

// One row of the table: the call to make and the one message it must produce. The operation is
// only a label for failure output.
struct Outbound {
    const char* operation;
    std::function<void()> call;
    int type;
    std::string message;
};

class SdkBridge : public PlatformTest {};

TEST_F(SdkBridge, EveryOperationSendsItsTypeAndMessage) {
    RecordingBridge& bridge = UseAndroid();
    // The four ad calls in the table ask these queries first and would send nothing if they
    // answered false.
    bridge.flags = {{"getIntersFlag", true},
                    {"getVideoFlag", true},
                    {"getBigNativeFlag", true},
                    {"getHiddenVideoFlag", true}};
    auto& c = Client();
    auto& sdk = SDKManager::Instance();
    // Some rows pin down how a message is put together: an event and its value are joined by a
    // space, an archive slot and its data by an underscore, and an empty word to check goes out as
    // "default". Both custom event calls share type 20 and differ only in the message.
    const std::vector<Outbound> table = {
        {"Login", [&] { sdk.Login(); }, 1, ""},
        {"ShowInters", [&] { sdk.ShowInters(); }, 3, ""},
        {"ShowBanner", [&] { sdk.ShowBanner("0"); }, 4, "0"},
        {"ShowReward", [&] { sdk.ShowReward(); }, 5, ""},
        {"Gift", [&] { sdk.GetGift("GIFT-42"); }, 6, "GIFT-42"},
        {"Exit", [&] { sdk.Exit(); }, 8, ""},
        {"ShowSplash", [&] { sdk.ShowSplash(); }, 11, ""},
        {"queryGameData", [&] { sdk.QueryGameDate("1.0.1"); }, 12, "1.0.1"},
        {"Openforum", [&] { c.Openforum(); }, 13, ""},
        {"HideBanner", [&] { sdk.HidenBanner(); }, 14, ""},
        {"hideBigNative", [&] { c.hideBigNative(); }, 16, ""},
        {"checkBigNative", [&] { c.checkBigNative(); }, 17, ""},
        {"OpenMoreGame", [&] { c.OpenMoreGame(); }, 18, ""},
        {"showBigNative", [&] { sdk.ShowBigNative(); }, 19, ""},
        {"UmCustomEvent", [&] { sdk.UmCustomEvent("CustomEvent"); }, 20, "CustomEvent"},
        {"UmCustomEvents", [&] { sdk.UmCustomEvents("Coin", "100"); }, 20, "Coin 100"},
        {"SwitchAccount", [&] { sdk.switchAccount(); }, 22, ""},
        {"Logout", [&] { sdk.Logout(); }, 23, ""},
        {"UmRegisterEvent", [&] { c.UmRegisterEvent("Signup"); }, 24, "Signup"},
        {"setGameArchive", [&] { sdk.setGameArchive("1", "save data"); }, 25, "1_save data"},
        {"getGameArchive", [&] { sdk.getGameArchive("1"); }, 26, "1"},
        {"getBlockedWords", [&] { sdk.getBlockedWords("sb"); }, 30, "sb"},
        {"getBlockedWords empty", [&] { sdk.getBlockedWords(""); }, 30, "default"},
        {"ClearGameArchive", [&] { sdk.ClearGameArchive("1"); }, 31, "1"},
        {"ShowHiddenVideo", [&] { sdk.ShowHiddenVideo(); }, 32, ""},
    };
    for (const Outbound& row : table) {
        // Emptied for each row, so the count below belongs to this call alone.
        bridge.sent.clear();
        row.call();
        // Must stop the test on failure, because the next lines read the first entry.
        ASSERT_EQ(bridge.sent.size(), 1u) << row.operation;
        EXPECT_EQ(bridge.sent[0].first, row.type) << row.operation;
        EXPECT_EQ(bridge.sent[0].second, row.message) << row.operation;
    }
}

TEST_F(SdkBridge, AdsAreSkippedSilentlyWhenTheirQueryAnswersFalse) {
    RecordingBridge& bridge = UseAndroid();  // every flag false
    auto& sdk = SDKManager::Instance();
    sdk.ShowInters();
    sdk.ShowReward();
    sdk.ShowBigNative();
    sdk.ShowHiddenVideo();
    EXPECT_TRUE(bridge.sent.empty());
    // A refusal is an ordinary answer and leaves no error in the log, unlike a query that throws.
    EXPECT_FALSE(logs.Contains("", sdktest::LogLevel::Error));
}

TEST_F(SdkBridge, TheHiddenVideoNeedsANetwork) {
    RecordingBridge& bridge = UseAndroid();
    // The query says yes throughout, so only the network can decide between sending and not
    // sending.
    bridge.flags["getHiddenVideoFlag"] = true;
    eng::Services services = eng::Services::Desktop("/tmp", false);
    eng::Services::SetCurrent(&services);
    services.reachability->SetReachable(false);
    SDKManager::Instance().ShowHiddenVideo();
    EXPECT_TRUE(bridge.sent.empty());
    services.reachability->SetReachable(true);
    SDKManager::Instance().ShowHiddenVideo();
    EXPECT_EQ(bridge.sent.size(), 1u);
    // The current services point at a local object, so the pointer is cleared before that object
    // goes out of scope.
    eng::Services::SetCurrent(nullptr);
}

TEST_F(SdkBridge, AQueryThatThrowsIsLoggedAsAnErrorAndAnswersFalseOrZero) {
    RecordingBridge& bridge = UseAndroid();
    // Every query would answer true, or 7 for the channel, if it did not throw. The false and zero
    // results below can therefore come only from the failure.
    bridge.flags = {{"getIntersFlag", true},
                    {"getVideoFlag", true},
                    {"getBigNativeFlag", true},
                    {"getHiddenVideoFlag", true},
                    {"isSupportExit", true}};
    bridge.channelValue = 7;
    bridge.failing = {"getIntersFlag",      "getVideoFlag",  "getBigNativeFlag",
                      "getHiddenVideoFlag", "isSupportExit", "requestChannelValue"};
    auto& c = Client();
    EXPECT_FALSE(c.getIntersFlag());
    EXPECT_FALSE(c.getVideoFlag());
    EXPECT_FALSE(c.getBigNativeFlag());
    EXPECT_FALSE(c.getHiddenVideoFlag());
    EXPECT_FALSE(c.isSupportExit());
    EXPECT_EQ(c.requestChannelValue(), 0);
    // Each failure is logged under the name of its own query, so the log tells which one broke.
    for (const char* method : {"getIntersFlag", "getVideoFlag", "getBigNativeFlag",
                               "getHiddenVideoFlag", "isSupportExit", "requestChannelValue"})
        EXPECT_TRUE(logs.Contains(method, sdktest::LogLevel::Error)) << method;
    // Treated as not available: the facade sends nothing.
    SDKManager::Instance().ShowInters();
    EXPECT_TRUE(bridge.sent.empty());
}

TEST_F(SdkBridge, QueriesAnswerWhatTheNativeSideSays) {
    RecordingBridge& bridge = UseAndroid();
    bridge.flags = {{"getVideoFlag", true}, {"isSupportExit", true}};
    bridge.channelValue = 7;
    EXPECT_TRUE(Client().getVideoFlag());
    // Not among the flags set above, and an unset flag answers false.
    EXPECT_FALSE(Client().getIntersFlag());
    EXPECT_TRUE(Client().isSupportExit());
    // The facade hands the native number through unchanged.
    EXPECT_EQ(SDKManager::Instance().requestChannelValue(), 7);
}

}  // namespace
