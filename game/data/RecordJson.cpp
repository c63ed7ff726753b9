/*
 * Builds a read error from the inside out: Fail clears the path, then each InPath prepends one
 * step, so "/3" becomes "/Guns/3".
 */
#include "game/data/RecordJson.h"

namespace game::detail {

bool Fail(ReadError& err, const char* what) {
    err.path.clear();
    err.what = what;
    return false;
}

bool InPath(ReadError& err, std::string_view key, bool ok) {
    if (!ok) err.path = "/" + std::string(key) + err.path;
    return ok;
}

bool InPath(ReadError& err, size_t index, bool ok) {
    if (!ok) err.path = "/" + std::to_string(index) + err.path;
    return ok;
}

}  // namespace game::detail
