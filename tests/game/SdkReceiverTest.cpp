/*
 * Hands raw JSON to the receiver and checks which result slot of the client it reaches. A message
 * is read and checked, its type picks the slot, and the handler there writes a line into got, so
 * an empty got means that no handler ran. Rejected text must leave an error in the log as well,
 * while a valid message with a type that has no slot passes quietly. Posted messages take the same
 * path but wait for the next frame. Other tests check the login flag and that the receiver
 * survives a scene unload.
 */
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "game/platform/InboundMessage.h"

namespace {

using game::SDKManager;
using sdktest::LogLevel;
using sdktest::PlatformTest;

// Fills every result slot of the client with a handler that writes what it got.
class SdkReceiver : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The slots belong to the client, so the new client must be in place before they are
        // filled; installing it later would leave them all empty.
        UseAndroid();
        auto& c = Client();
        // The returned handler keeps its own copy of the text, because the parameter is gone by
        // the time a message arrives.
        auto note = [this](std::string s) { return [this, s] { got.push_back(s); }; };
        c.OnInitSucceeded = note("init ok");
        c.OnInitFailed = note("init failed");
        // Writes down the login flag as it is during the call, which makes the order of handler
        // and flag visible.
        c.OnLoginSucceeded = [this] {
            got.push_back("login ok, IsLogin " + std::to_string(Receiver().IsLogin));
        };
        c.OnLoginFailed = note("login failed");
        c.OnLoggedOut = note("logged out");
        c.OnAccountSwitched = note("switched");
        c.OnRewardVideo = [this](const std::string& code) { got.push_back("reward " + code); };
        c.OnRedeemResult = [this](int n, const std::string& t, const std::string& m) {
            got.push_back("redeem " + std::to_string(n) + " " + t + " " + m);
        };
        c.OnResourceResult = [this](const std::string& m) { got.push_back("resource " + m); };
        c.OnArchiveResult = [this](const std::string& m) { got.push_back("archive " + m); };
        c.OnBlockedWordsResult = [this](bool a, bool b) {
            got.push_back(std::string("blocked ") + (a ? "T" : "F") + (b ? "T" : "F"));
        };
    }
    // Empties the list first, so the result holds what this one message caused and nothing from
    // earlier ones.
    std::vector<std::string> Receive(const std::string& data) {
        got.clear();
        Receiver().recieveMessageFromAndroid(data);
        return got;
    }
    std::vector<std::string> got;
};

using Got = std::vector<std::string>;

TEST_F(SdkReceiver, EveryTypeReachesItsSlot) {
    struct Row {
        std::string data;
        Got expected;
    };
    // The rows also fix the loose forms that are accepted. A type may be a quoted number, and a
    // redeem body may be JSON text or a nested object, with propNumber as 2 or "2". Blocked words
    // are two booleans in any letter case: leading spaces and further words are skipped, so "
    // False   TRUE extra" gives F and T. Types without a slot, even negative ones or the largest
    // int, call nothing.
    const std::vector<Row> table = {
        {R"({"type":0,"msg":""})", {"init ok"}},
        {R"({"type":1,"msg":""})", {"init failed"}},
        {R"({"type":3,"msg":""})", {"login failed"}},
        {R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":\"coin\",\"msg\":\"ok\"}"})",
         {"redeem 1 coin ok"}},
        {R"({"type":6,"msg":{"propNumber":"2","propType":"gem","msg":"nested"}})",
         {"redeem 2 gem nested"}},
        {R"({"type":7,"msg":"1"})", {"reward 1"}},
        {R"({"type":"7","msg":"0"})", {"reward 0"}},
        {R"({"type":8,"msg":"https://host/x"})", {"resource https://host/x"}},
        {R"({"type":9,"msg":""})", {"logged out"}},
        {R"({"type":10,"msg":""})", {"switched"}},
        {R"({"type":12,"msg":"{\"gameArchive\":\"s\"}"})", {R"(archive {"gameArchive":"s"})"}},
        {R"({"type":13,"msg":"true false"})", {"blocked TF"}},
        {R"({"type":13,"msg":" False   TRUE extra"})", {"blocked FT"}},
        {R"({"msg":"x","type":4,"extra":[1,2]})", {}},
        {R"({"type":11,"msg":""})", {}},
        {R"({"type":5,"msg":""})", {}},
        {R"({"type":-3,"msg":""})", {}},
        {R"({"type":2147483647,"msg":""})", {}},
    };
    for (const Row& row : table)
        EXPECT_EQ(Receive(row.data), row.expected) << row.data;
    // The log is not cleared between rows, so this one check covers the whole table: a type
    // without a slot is not an error.
    EXPECT_FALSE(logs.Contains("", LogLevel::Error));
}

TEST_F(SdkReceiver, LoginSuccessRunsTheHandlerThenSetsTheFlagAndTheUid) {
    // The 0 shows that the handler runs while the flag is still unset; the flag is true once the
    // call returns. A handler that needs IsLogin cannot rely on it yet.
    EXPECT_EQ(Receive(R"({"type":2,"msg":"u-1001"})"), Got{"login ok, IsLogin 0"});
    EXPECT_TRUE(Receiver().IsLogin);
    EXPECT_EQ(SDKManager::Instance().GetUid(), "u-1001");
    EXPECT_TRUE(logs.Contains("uid为u-1001"));
}

TEST_F(SdkReceiver, AnEmptySlotIsSkipped) {
    UseAndroid();  // a fresh binding: every slot empty
    Receive(R"({"type":2,"msg":"u-7"})");
    // "true true" suits type 13, which needs two booleans, and serves as the uid for type 2, so it
    // replaces u-7. For type 6 it is no JSON object and is refused. Types 3 to 13 come after the
    // login and leave IsLogin set when their slots are empty.
    for (int type = 0; type <= 13; ++type)
        Receive(R"({"type":)" + std::to_string(type) + R"(,"msg":"true true"})");
    EXPECT_TRUE(Receiver().IsLogin);
    EXPECT_EQ(SDKManager::Instance().GetUid(), "true true");
}

TEST_F(SdkReceiver, MalformedMessagesAreLoggedAndIgnored) {
    // The rows fall into groups: text that is no JSON object, a type that is missing or no whole
    // number, a type outside the int range, a msg that is no string, and bodies that types 6 and
    // 13 cannot read. In the last group the outer message is valid, so the body needs its own
    // check.
    const std::vector<std::string> bad = {
        "",
        "not json",
        "{\"type\":7,\"msg\":\"1\"",  // cut short
        "[7,\"1\"]",
        "\"7\"",
        R"({"msg":"1"})",
        R"({"type":7})",
        R"({"type":null,"msg":"1"})",
        R"({"type":true,"msg":"1"})",
        R"({"type":7.5,"msg":"1"})",
        R"({"type":"seven","msg":"1"})",
        R"({"type":"7 ","msg":"1"})",
        R"({"type":"","msg":"1"})",
        R"({"type":[7],"msg":"1"})",
        R"({"type":99999999999,"msg":"1"})",
        R"({"type":-99999999999,"msg":"1"})",
        R"({"type":18446744073709551615,"msg":"1"})",
        R"({"type":"99999999999","msg":"1"})",
        R"({"type":7,"msg":1})",
        R"({"type":7,"msg":null})",
        R"({"type":7,"msg":["1"]})",
        R"({"type":6,"msg":"plain text"})",
        R"({"type":6,"msg":"[1,2]"})",
        R"({"type":6,"msg":"{\"propType\":\"coin\",\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1.5,\"propType\":\"coin\",\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":2,\"msg\":\"ok\"}"})",
        R"({"type":6,"msg":"{\"propNumber\":1,\"propType\":\"coin\"}"})",
        R"({"type":13,"msg":""})",
        R"({"type":13,"msg":"true"})",
        R"({"type":13,"msg":"yes no"})",
        "{\"type\":7,\"msg\":\"\xff\xfe\"}",  // not UTF-8
    };
    for (const std::string& data : bad) {
        // Cleared for each row, so every message has to log its own error and cannot pass on an
        // earlier one.
        logs.Clear();
        EXPECT_EQ(Receive(data), Got{}) << data;
        EXPECT_TRUE(logs.Contains("ignored", LogLevel::Error)) << data;
    }
    EXPECT_FALSE(Receiver().IsLogin);
}

TEST_F(SdkReceiver, HugeOrDeeplyNestedTextIsRefusedBeforeParsing) {
    // Apart from the unused entry x this is a valid reward message, so the depth of that entry is
    // the only ground for refusing it.
    std::string deep =
        R"({"type":7,"msg":"1","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(Receive(deep), Got{});
    EXPECT_TRUE(logs.Contains("nested too deeply", LogLevel::Error));

    // The braces are inside a string, so the outer message is not nested deeply. The redeem body
    // is JSON text itself, and it is refused when that text is read in turn.
    std::string nestedRedeem = R"({"type":6,"msg":")" + std::string(50000, '{') + R"("})";
    EXPECT_EQ(Receive(nestedRedeem), Got{});

    // The message text alone fills the limit, so the JSON around it takes the whole over.
    std::string huge = R"({"type":7,"msg":")" + std::string(game::kMaxInboundBytes, '1') + R"("})";
    EXPECT_EQ(Receive(huge), Got{});
    EXPECT_TRUE(logs.Contains("too long", LogLevel::Error));

    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(Receive(R"({"type":8,"msg":"[[[[[[[[[[[[[[[[[[[[{{{{{{{{{{"})"),
              Got{"resource [[[[[[[[[[[[[[[[[[[[{{{{{{{{{{"});
}

TEST_F(SdkReceiver, PostedMessagesAreDeliveredAtTheNextFrame) {
    // Post is static and is given no receiver, so one is made first to deliver the messages when
    // the frame runs.
    Receiver();
    game::ChannelSdkReceiver::Post(R"({"type":7,"msg":"1"})");
    // Bad text in the middle of the queue must not hold back the message after it or change the
    // order.
    game::ChannelSdkReceiver::Post("garbage");
    game::ChannelSdkReceiver::Post(R"({"type":9,"msg":""})");
    EXPECT_TRUE(got.empty());
    Frames(1);
    EXPECT_EQ(got, (Got{"reward 1", "logged out"}));
}

TEST_F(SdkReceiver, TheReceiverIsOnePersistentObjectNamedMarReceive) {
    auto& sdk = SDKManager::Instance();  // making the facade makes the receiver
    // Existing is asked before Receiver is called, so the object found here was made by the facade
    // and not by the test's own access.
    auto& a = *game::ChannelSdkReceiver::Existing();
    EXPECT_EQ(&a, &Receiver());
    EXPECT_EQ(a.gameObject().name, "MarReceive");
    // Flushing completes pending destruction, so finding the same addresses afterwards shows that
    // both objects outlived the unload.
    scene.UnloadAll();
    scene.FlushDestroyed();
    EXPECT_EQ(game::ChannelSdkReceiver::Existing(), &a);
    EXPECT_EQ(SDKManager::Existing(), &sdk);
    EXPECT_EQ(sdk.gameObject().name, "SDKManager");
}

}  // namespace
