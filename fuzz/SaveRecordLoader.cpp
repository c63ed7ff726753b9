// Feeds arbitrary bytes to the loader of the saved progress record: as the stored "DataPlayer"
// text itself, and Base64-encoded so that the UTF-8 check, the JSON parser and the record reader
// see the bytes too. Whatever loads, strictly or field by field, must merge over the default record
// and save again readably.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/Base64.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFormat.h"

namespace {

const game::PlayerDataContain& DefaultRecord() {
    static const game::PlayerDataContain record =
        game::PlayerData::Load(game::PlayerData::DefaultPath())->PlayerDataDefault;
    return record;
}

void Load(const std::string& stored, bool salvage) {
    game::PlayerDataContain loaded;
    std::string error;
    std::vector<game::ReadError> salvaged;
    if (!game::DecodeRecord(stored, loaded, error, salvage ? &salvaged : nullptr,
                            salvage ? &DefaultRecord() : nullptr))
        return;
    game::PlayerDataContain current = DefaultRecord();
    game::MergeStored(current, std::move(loaded));
    game::PlayerDataContain again;
    if (!game::DecodeRecord(game::EncodeRecord(current), again, error) || !(again == current))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (bool salvage : {false, true}) {
        Load(bytes, salvage);
        Load(game::Base64Encode(bytes), salvage);
    }
    return 0;
}
