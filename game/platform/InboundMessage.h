#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One message from the native side: {"type": 7 or "7", "msg": "..."}.
struct InboundMessage {
    int type = 0;
    std::string msg;
};

// Inbound text is untrusted: anything longer or deeper than this is refused before parsing.
inline constexpr size_t kMaxInboundBytes = 256 * 1024;
inline constexpr int kMaxInboundDepth = 8;

// The message, or nullopt with the reason in `error`. A "msg" that is a JSON object is kept as
// its compact text, so the redeem result may come nested or as a string.
std::optional<InboundMessage> DecodeInbound(std::string_view data, std::string& error);

// The redeem result carried by a type 6 message.
struct RedeemResult {
    int propNumber = 0;
    std::string propType;
    std::string msg;
};
std::optional<RedeemResult> DecodeRedeemResult(std::string_view msg, std::string& error);

// The blocked-words answer of a type 13 message: two words read as booleans.
struct BlockedWordsResult {
    bool reqSuccess = false;
    bool isContain = false;
};
std::optional<BlockedWordsResult> DecodeBlockedWords(std::string_view msg, std::string& error);

}  // namespace game
