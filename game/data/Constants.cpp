/*
 * Gives the store page address, preferring a non-empty environment setting over the built-in one.
 */
#include "game/data/Constants.h"

#include <cstdlib>

namespace game {

std::string Constants::UrlAndroidStore() {
    if (const char* url = std::getenv("SKYSHOT_STORE_URL"); url && *url) return url;
    return "https://play.google.com/store/apps/details?id=games.skyshot";
}

}  // namespace game
