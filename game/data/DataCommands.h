#pragma once

namespace eng {
class Driver;
}

namespace game {

// The driver's `record` command: the whole in-memory progress record under the save format's
// field names (the object that is Base64-encoded under "DataPlayer"), plus `prefs`, every other
// key of the preferences store.
void RegisterDataCommands(eng::Driver& driver);

}  // namespace game
