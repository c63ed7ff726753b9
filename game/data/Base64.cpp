/*
 * Converts bytes to Base64 text and back, packing three bytes or four characters at a time into a
 * 24-bit number. Both directions rest on one alphabet: the decoder's table is built from it at
 * compile time, so the two cannot drift apart. The decoder returns no partial output: the first
 * bad character discards the result.
 */
#include "game/data/Base64.h"

#include <array>
#include <cstdint>

namespace game {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet keep -1, which the decoder takes as a refusal.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[uint8_t(kAlphabet[i])] = int8_t(i);
    return table;
}
constexpr auto kReverse = MakeReverse();
}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                     uint8_t(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One leftover byte gives two characters and "==", two give three and "=": "M" (77) splits
    // into 19 and 16, so it becomes "TQ==".
    if (size_t rest = bytes.size() - i; rest > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int8_t v = kReverse[uint8_t(text[i + k])];
            bool padding = last && k >= 4 - pad;
            // A '=' outside the padding places maps to -1 and fails, so "A=BC" is refused.
            if (padding ? text[i + k] != '=' : v < 0) return std::nullopt;
            n = n << 6 | uint32_t(padding ? 0 : v);
        }
        out += char(n >> 16);
        if (!last || pad < 2) out += char((n >> 8) & 0xff);
        if (!last || pad < 1) out += char(n & 0xff);
    }
    return out;
}

}  // namespace game
