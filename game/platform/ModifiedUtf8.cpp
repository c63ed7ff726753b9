/*
 * Converts strings between standard UTF-8 and the form JNI uses, one sequence at a time. Both
 * directions rewrite only NUL and characters beyond U+FFFF, and copy other bytes as they are.
 * Output may be longer than the input when encoding, so the reserved size is only a starting
 * point.
 */
#include "game/platform/ModifiedUtf8.h"

#include <cstdint>

namespace game {

namespace {

// Reading past the end gives 0, which is neither a continuation byte nor a surrogate lead, so
// look-ahead needs no bounds checks of its own.
uint8_t At(std::string_view s, size_t i) {
    return i < s.size() ? uint8_t(s[i]) : 0;
}

bool Continuation(uint8_t b) {
    return (b & 0xC0) == 0x80;
}

// Writes a 16-bit unit as 4, 6 and 6 bits: 0xD83D becomes ED A0 BD.
void PutThreeBytes(std::string& out, uint32_t unit) {
    out += char(0xE0 | (unit >> 12));
    out += char(0x80 | ((unit >> 6) & 0x3F));
    out += char(0x80 | (unit & 0x3F));
}

// The surrogate (0xD800-0xDFFF) a three-byte sequence at i encodes, or 0.
uint32_t SurrogateAt(std::string_view s, size_t i) {
    uint8_t b0 = At(s, i), b1 = At(s, i + 1), b2 = At(s, i + 2);
    // After ED, a second byte of A0 to BF marks a surrogate; 80 to 9F belongs to ordinary
    // characters up to U+D7FF.
    if (b0 != 0xED || (b1 & 0xE0) != 0xA0 || !Continuation(b2)) return 0;
    return 0xD000 | (uint32_t(b1 & 0x3F) << 6) | (b2 & 0x3F);
}

}  // namespace

std::string ToModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        uint8_t b0 = At(utf8, i);
        if (b0 == 0) {
            out += "\xC0\x80";
        } else if ((b0 & 0xF8) == 0xF0 && i + 3 < utf8.size() && Continuation(At(utf8, i + 1)) &&
                   Continuation(At(utf8, i + 2)) && Continuation(At(utf8, i + 3))) {
            uint32_t cp = (uint32_t(b0 & 0x07) << 18) | (uint32_t(At(utf8, i + 1) & 0x3F) << 12) |
                          (uint32_t(At(utf8, i + 2) & 0x3F) << 6) | (At(utf8, i + 3) & 0x3F);
            // An overlong or too large value is not converted: its first byte is copied here and
            // the rest follow on later passes.
            if (cp < 0x10000 || cp > 0x10FFFF) {
                out += char(b0);
                continue;
            }
            // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
            cp -= 0x10000;
            PutThreeBytes(out, 0xD800 | (cp >> 10));
            PutThreeBytes(out, 0xDC00 | (cp & 0x3FF));
            i += 3;
        } else {
            out += char(b0);
        }
    }
    return out;
}

std::string FromModifiedUtf8(std::string_view modified) {
    std::string out;
    out.reserve(modified.size());
    for (size_t i = 0; i < modified.size(); ++i) {
        uint8_t b0 = At(modified, i);
        uint32_t high = SurrogateAt(modified, i);
        // A low half is sought only after a surrogate, three bytes on; an unpaired half is copied
        // unchanged.
        uint32_t low = high ? SurrogateAt(modified, i + 3) : 0;
        if (b0 == 0xC0 && At(modified, i + 1) == 0x80) {
            out += '\0';
            ++i;
        } else if (high >= 0xD800 && high < 0xDC00 && low >= 0xDC00) {
            // Reverses the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            uint32_t cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
            // The pair takes six bytes, and the loop's own increment accounts for the sixth.
            i += 5;
        } else {
            out += char(b0);
        }
    }
    return out;
}

}  // namespace game
