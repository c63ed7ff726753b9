/*
 * Binds the libcurl functions at run time and hands out one shared table of them. The outcome of
 * the first call, good or bad, is kept in a static, so later calls do not try again.
 */
#include "game/data/CurlLibrary.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace game {

const CurlApi* CurlApi::Get(std::string* error) {
    static eng::SharedLibrary library(kSoname);
    static const CurlApi* api = []() -> const CurlApi* {
        static CurlApi table;
        if (!library.Bind(table.global_init, "curl_global_init") ||
            !library.Bind(table.easy_init, "curl_easy_init") ||
            !library.Bind(table.easy_setopt, "curl_easy_setopt") ||
            !library.Bind(table.easy_perform, "curl_easy_perform") ||
            !library.Bind(table.easy_cleanup, "curl_easy_cleanup") ||
            !library.Bind(table.easy_strerror, "curl_easy_strerror")) {
            eng::Log::Warn(library.error() + ": no network time");
            return nullptr;
        }
        // Inside the static's initialiser, which C++ runs once even when threads race, so no
        // caller gets the table before this.
        table.global_init(CURL_GLOBAL_DEFAULT);
        return &table;
    }();
    // Outside the initialiser, so each failing call gets the reason, not just the first.
    if (!api && error) *error = library.error() + ": no network time";
    return api;
}

}  // namespace game
