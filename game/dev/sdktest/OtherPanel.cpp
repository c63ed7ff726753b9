/*
 * Wires the remaining SDK test buttons: resource query, game archive, analytics events, blocked
 * words and channel value. Where an answer is shown, the click first installs its handler on the
 * channel client and then makes the call through SDKManager. The handlers capture nothing of the
 * panel and write their results through SdkTestLine.
 */
#include "game/dev/sdktest/OtherPanel.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/dev/sdktest/PanelBinding.h"
#include "game/dev/sdktest/SdkTestLog.h"
#include "game/platform/ChannelSdkClient.h"
#include "game/platform/InboundMessage.h"
#include "game/platform/SDKManager.h"

namespace game {

using namespace sdkpanel;

namespace {

const char* Word(bool b) {
    return b ? "true" : "false";
}

// The archive comes from the native side: a message that is not the expected object is
// reported, not trusted.
void LogArchive(const std::string& msg) {
    // The raw message is shown before any check, so a refused one can still be read in the test
    // log.
    SdkTestLine("游戏数据" + msg);
    SdkTestLine("Game data" + msg);
    // Tested before parsing, so an oversized message costs no parse.
    if (msg.size() > kMaxInboundBytes) {
        eng::Log::Error("archive result too long to read");
        return;
    }
    // Text that is not JSON gives a discarded value, which is not an object, so the check below
    // reports it along with a missing or non-text member.
    auto j = nlohmann::json::parse(msg, nullptr, /*allow_exceptions=*/false);
    auto member = j.is_object() ? j.find("gameArchive") : j.end();
    if (!j.is_object() || member == j.end() || !member->is_string()) {
        eng::Log::Error("archive result without a \"gameArchive\" text: " + msg.substr(0, 120));
        return;
    }
    SdkTestLine("存档数据" + member->get<std::string>());
    SdkTestLine("archived data" + member->get<std::string>());
}

// Shared by the set, get and clear buttons, so all three answers are read the same way. Each click
// installs it again, whatever handler was there before.
void UseArchiveHandler() {
    Client().OnArchiveResult = LogArchive;
}

}  // namespace

void OtherPanel::Awake() {
    Bind(getQueryGameDateURL, [] {
        Client().OnResourceResult = [](const std::string& msg) {
            SdkTestLine("url地址：" + msg);
            SdkTestLine("URL address:：" + msg);
        };
        Sdk().QueryGameDate("1.0.1");
    });
    Bind(setGameArchive, [] {
        UseArchiveHandler();
        Sdk().setGameArchive("1", "存档的游戏数据/Game data to be archived");
    });
    Bind(getGameArchive, [] {
        UseArchiveHandler();
        Sdk().getGameArchive("1");
    });
    Bind(clearGameArchive, [] {
        UseArchiveHandler();
        Sdk().ClearGameArchive("1");
    });
    Bind(UmCustomEvent, [] { Sdk().UmCustomEvent("CustomEvent"); });
    Bind(UmCustomEvents, [] { Sdk().UmCustomEvents("Coin", "100"); });
    Bind(getBlockedWords, [] {
        // The first flag tells whether the query itself worked, the second whether the text
        // contains blocked words.
        Client().OnBlockedWordsResult = [](bool reqSuccess, bool isContain) {
            SdkTestLine(std::string("查询是否成功：") + Word(reqSuccess) +
                        "      是否包括敏感词：" + Word(isContain));
            SdkTestLine(std::string("Query results：") + Word(reqSuccess) +
                        "      Include sensitive words：" + Word(isContain));
        };
        Sdk().getBlockedWords("sb");
    });
    Bind(requestChannelValue, [] { Sdk().requestChannelValue(); });
}

}  // namespace game
