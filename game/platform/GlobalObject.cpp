/*
 * Holds the list that owns the process-wide objects and destroys them newest first, clearing each
 * Instance pointer before its object goes.
 */
#include "game/platform/GlobalObject.h"

namespace game {

std::vector<std::unique_ptr<GlobalObjectBase>>& GlobalObjectBase::All() {
    static std::vector<std::unique_ptr<GlobalObjectBase>> all;
    return all;
}

void GlobalObjectBase::ReleaseAll() {
    auto& all = All();
    while (!all.empty()) {
        all.back()->ClearInstance();
        all.pop_back();
    }
}

}  // namespace game
