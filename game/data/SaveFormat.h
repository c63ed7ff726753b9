#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/RecordJson.h"
#include "game/data/Records.h"

// How the progress record is kept under "DataPlayer": compact JSON in declared key order, UTF-8,
// standard Base64.

namespace game {

std::string EncodeRecord(const PlayerDataContain& record);

// No record nests deeper than five levels; a text nested deeper than this is not one of ours.
constexpr int kMaxRecordDepth = 16;

// Decodes Base64, checks UTF-8 and parses the JSON into out (a fresh record). On failure returns
// false with the reason ("not Base64", "not UTF-8", "/Guns/2/GunStatus: expected an integer").
// With `salvaged`, only a text that is no record at all fails (not Base64, not UTF-8, not JSON,
// not an object, nested too deep); a field that cannot be read takes the value of the same field
// in `defaults` (as constructed without one) and is listed in `salvaged`.
bool DecodeRecord(std::string_view stored, PlayerDataContain& out, std::string& error,
                  std::vector<ReadError>* salvaged = nullptr,
                  const PlayerDataContain* defaults = nullptr);

// Lays a loaded record over the current one: the six scalars are copied, the settings, daily
// reward, daily missions, missions and chapter are replaced whole, and the level, gun and costume
// lists are merged entry by entry, so entries the stored record lacks keep the current (default)
// state and stored entries beyond the current list are dropped.
void MergeStored(PlayerDataContain& current, PlayerDataContain&& loaded);

bool IsValidUtf8(std::string_view bytes);

}  // namespace game
