/*
 * Converts the player's progress record to Base64 text and back, and lays a decoded record over a
 * live one. Decoding is a chain in which each check guards the next: Base64, UTF-8, nesting depth,
 * JSON syntax, a top-level object, then the single fields. The first check that fails sets the
 * error and ends the decode. Merging works on records already decoded and knows nothing of the
 * text.
 */
#include "game/data/SaveFormat.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/prefs/JsonShape.h"
#include "game/data/Base64.h"

namespace game {

std::string EncodeRecord(const PlayerDataContain& record) {
    return Base64Encode(ToJsonText(record));
}

bool DecodeRecord(std::string_view stored, PlayerDataContain& out, std::string& error,
                  std::vector<ReadError>* salvaged, const PlayerDataContain* defaults) {
    std::optional<std::string> bytes = Base64Decode(stored);
    if (!bytes) {
        error = "not Base64";
        return false;
    }
    if (!IsValidUtf8(*bytes)) {
        error = "not UTF-8";
        return false;
    }
    // The parser recurses into nested values: measure the nesting first.
    if (eng::ScanJson(*bytes, kMaxRecordDepth).depth > kMaxRecordDepth) {
        error = "nested deeper than " + std::to_string(kMaxRecordDepth) + " levels";
        return false;
    }
    // With exceptions off, a syntax error gives a discarded value instead of a throw, which the
    // next test turns into an error.
    auto json = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        error = json.is_discarded() ? "/: not valid JSON" : "/: expected an object";
        return false;
    }
    RecordReader reader;
    reader.Read(json, out, defaults);
    // A clean read returns before salvaged is written, so a caller who reuses the list must clear
    // it first.
    if (reader.issues.empty()) return true;
    if (salvaged) {
        *salvaged = std::move(reader.issues);
        return true;
    }
    // Only the first issue is reported. The reader has already worked on out, so out may be partly
    // filled after this failure.
    error = reader.issues.front().text();
    return false;
}

namespace {
// Replaces the entries both lists have and never resizes current: with 5 current and 3 loaded,
// entries 0 to 2 are replaced and 3 and 4 stay; with 7 loaded, the last two are ignored.
template <class T>
void MergeByIndex(std::vector<T>& current, std::vector<T>& loaded) {
    for (size_t i = 0; i < loaded.size() && i < current.size(); ++i)
        current[i] = std::move(loaded[i]);
}
}  // namespace

// List entries are matched by position, not by an identity, so a new gun, level or costume must go
// at the end of its list or stored progress lands on the wrong entry.
void MergeStored(PlayerDataContain& current, PlayerDataContain&& loaded) {
    current.Coin = loaded.Coin;
    current.Diamond = loaded.Diamond;
    current.Level = loaded.Level;
    current.BestSore = loaded.BestSore;
    current.CurrentGun = loaded.CurrentGun;
    current.CurrentPlayer = loaded.CurrentPlayer;
    current.GameSetting = std::move(loaded.GameSetting);
    current.DailyReward = std::move(loaded.DailyReward);
    current.DailyMission = std::move(loaded.DailyMission);
    current.Mission = std::move(loaded.Mission);
    current.Chapter = std::move(loaded.Chapter);
    MergeByIndex(current.levelDatas, loaded.levelDatas);
    MergeByIndex(current.Guns, loaded.Guns);
    MergeByIndex(current.DataPlayer, loaded.DataPlayer);
}

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        auto c = uint8_t(bytes[i]);
        size_t len;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4, cp = c & 0x07;
        } else {
            return false;
        }
        // Tests the whole sequence before its continuation bytes are read, so a character cut off
        // at the end is refused without reading past it.
        if (i + len > bytes.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            auto cc = uint8_t(bytes[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by sequence length. E2 82 AC gives 0x20AC, at least 0x800, and passes;
        // C0 80 gives 0, below the 0x80 needed for two bytes, and is refused as overlong.
        if (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

}  // namespace game
