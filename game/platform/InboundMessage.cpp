/*
 * Turns text from the native side into typed results in two stages: DecodeInbound opens the
 * envelope and yields a type number and a msg string, which DecodeRedeemResult or
 * DecodeBlockedWords can then read. JSON goes through ParseObject, which checks length and nesting
 * before it parses. A failure returns nullopt with the reason in error, and no state is kept
 * between calls.
 */
#include "game/platform/InboundMessage.h"

#include <charconv>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

// Deepest nesting of arrays and objects, strings skipped; stops counting past the limit.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is consumed unexamined, so an escaped quote does not
            // end the string and an escaped backslash does not escape the quote that follows it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            // The ninth open bracket makes deepest 9, which is enough for the caller to refuse the
            // text without scanning the rest.
            if (deepest > kMaxInboundDepth) return deepest;
        } else if (c == '}' || c == ']')
            --depth;
    }
    return deepest;
}

// Parses a bounded JSON object; null with the reason otherwise.
std::optional<Json> ParseObject(std::string_view text, std::string& error) {
    // The length check comes first so that the nesting scan is bounded too.
    if (text.size() > kMaxInboundBytes) {
        error = "message too long (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    if (NestingDepth(text) > kMaxInboundDepth) {
        error = "message nested too deeply";
        return std::nullopt;
    }
    // With exceptions off, malformed text comes back as a discarded value instead of a throw.
    Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return j;
}

// The whole text must be the number: "7" and "-7" are read, while "7x", " 7", "+7", an empty text
// and a value too large for int give nullopt.
std::optional<int> ParseIntText(std::string_view s) {
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// An integer that fits an int: a JSON integer, or a string of decimal digits.
std::optional<int> ReadInt(const Json& v) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as unsigned, because reading 18446744073709551615 as
        // int64_t would turn it into -1 and let it pass the range check. 2147483647 is accepted
        // and 2147483648 refused.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
            return int(u);
        }
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(i);
    }
    if (v.is_string()) return ParseIntText(v.get_ref<const std::string&>());
    return std::nullopt;
}

// Ignores ASCII case, so "True" and "TRUE" both read as true. Other words, "1" and "yes" among
// them, give nullopt rather than false.
std::optional<bool> ReadBoolWord(std::string_view w) {
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return out;
    };
    std::string l = lower(w);
    if (l == "true") return true;
    if (l == "false") return false;
    return std::nullopt;
}

}  // namespace

// Both keys must be present and other members are ignored. For example,
// {"type":"6","msg":{"propNumber":3}} gives type 6 and the msg text {"propNumber":3}, ready for
// DecodeRedeemResult.
std::optional<InboundMessage> DecodeInbound(std::string_view data, std::string& error) {
    auto j = ParseObject(data, error);
    if (!j) return std::nullopt;
    auto type = j->find("type");
    if (type == j->end()) {
        error = "no \"type\"";
        return std::nullopt;
    }
    auto msg = j->find("msg");
    if (msg == j->end()) {
        error = "no \"msg\"";
        return std::nullopt;
    }
    InboundMessage out;
    if (auto t = ReadInt(*type)) {
        out.type = *t;
    } else {
        error = "\"type\" is not an integer in range: " + type->dump();
        return std::nullopt;
    }
    if (msg->is_string())
        out.msg = msg->get<std::string>();
    else if (msg->is_object())
        out.msg = msg->dump();
    else {
        error = "\"msg\" is not a string";
        return std::nullopt;
    }
    return out;
}

// The limits apply afresh here, because brackets inside a string msg were skipped when the
// envelope's nesting was counted.
std::optional<RedeemResult> DecodeRedeemResult(std::string_view msg, std::string& error) {
    auto j = ParseObject(msg, error);
    if (!j) return std::nullopt;
    RedeemResult out;
    auto number = j->find("propNumber");
    auto type = j->find("propType");
    auto text = j->find("msg");
    // Stays empty both when the member is missing and when it is not a readable integer, so one
    // check covers both.
    std::optional<int> n;
    if (number != j->end()) n = ReadInt(*number);
    if (!n) {
        error = "redeem result without an integer \"propNumber\"";
        return std::nullopt;
    }
    if (type == j->end() || !type->is_string() || text == j->end() || !text->is_string()) {
        error = "redeem result without string \"propType\" and \"msg\"";
        return std::nullopt;
    }
    out.propNumber = *n;
    out.propType = type->get<std::string>();
    out.msg = text->get<std::string>();
    return out;
}

// Splits on whitespace and reads the first two words in order: "True  False" gives reqSuccess true
// and isContain false. Anything after the second word is ignored.
std::optional<BlockedWordsResult> DecodeBlockedWords(std::string_view msg, std::string& error) {
    std::vector<std::string_view> words;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < msg.size() && words.size() < 2) {
        while (i < msg.size() && space(msg[i]))
            ++i;
        size_t start = i;
        while (i < msg.size() && !space(msg[i]))
            ++i;
        // Trailing whitespace leaves start at the end of the text, and this test keeps that from
        // counting as an empty word.
        if (i > start) words.push_back(msg.substr(start, i - start));
    }
    if (words.size() < 2) {
        error = "blocked-words result needs two words";
        return std::nullopt;
    }
    auto a = ReadBoolWord(words[0]);
    auto b = ReadBoolWord(words[1]);
    if (!a || !b) {
        error = "blocked-words result is not two booleans";
        return std::nullopt;
    }
    return BlockedWordsResult{*a, *b};
}

}  // namespace game
