/*
 * Adds a driver command that prints the progress record and the other preferences as one JSON
 * object. The record comes from the live DataManager and not from the store, so changes that have
 * not been saved yet show up too.
 */
#include "game/data/DataCommands.h"

#include "engine/app/Driver.h"
#include "engine/prefs/Preferences.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/RecordJson.h"

namespace game {

namespace {

std::string RecordCommand(const eng::DriverArgs& args) {
    if (!args.empty()) return eng::Driver::Error("usage: record");
    if (!DataManager::Instance) return eng::Driver::Error("no progress record is loaded");
    OrderedJson out;
    ToJson(out, DataManager::Instance->Data());
    OrderedJson prefs = OrderedJson::parse(eng::Preferences::Current().ToJsonText());
    // The stored copy is the encoded form of the record already written above, and may be older.
    prefs.erase(std::string(Constants::DataPlayer));
    out["prefs"] = std::move(prefs);
    return out.dump();
}

}  // namespace

void RegisterDataCommands(eng::Driver& driver) {
    driver.Register("record", "record",
                    "one JSON object: the in-memory progress record under its save names, and "
                    "`prefs` with the store's other keys",
                    RecordCommand);
}

}  // namespace game
