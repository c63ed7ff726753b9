/*
 * Builds and hands out the set of device services. Current() answers the set installed with
 * SetCurrent, or a fallback built once on the first call. SetCurrent keeps a bare pointer, so the
 * owner must clear or replace it before the set is destroyed.
 */
#include "engine/platform/Services.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace eng {

namespace {
Services* current = nullptr;

Services MakeFallback() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string tmp = fs::temp_directory_path(ec).string();
    if (ec) tmp = "/tmp";
    Services s = Services::Desktop(tmp, false);
    s.cacheDir = tmp;
    return s;
}
}  // namespace

void Services::Quit() const {
    if (quit)
        quit();
    else
        Log::Warn("quit requested with no application running");
}

std::string Services::CacheFolder() const {
    std::error_code ec;
    if (std::filesystem::is_directory(cacheDir, ec)) return cacheDir;
    // The second look accepts a folder that another process made between the first check and
    // mkdir.
    if (::mkdir(cacheDir.c_str(), 0700) == 0 || std::filesystem::is_directory(cacheDir, ec))
        return cacheDir;
    Log::Warn("cannot create the cache folder " + cacheDir + ": " + std::strerror(errno));
    return {};
}

Services& Services::Current() {
    static Services fallback = MakeFallback();
    return current ? *current : fallback;
}

void Services::SetCurrent(Services* services) {
    current = services;
}

Services Services::Desktop(const std::string& dataDir, bool openPages) {
    Services s;
    if (openPages)
        s.browser = std::make_unique<DesktopBrowser>();
    else
        s.browser = std::make_unique<LoggingBrowser>();
    s.shareSheet = std::make_unique<DesktopShareSheet>(dataDir + "/shared");
    // An empty function makes CapturePng answer false with a reason until the application installs
    // its own.
    s.screenCapture = std::make_unique<FunctionCapture>(nullptr);
    s.haptics = std::make_unique<LoggingHaptics>();
    s.reachability = std::make_unique<SettableReachability>();
    s.cacheDir = dataDir + "/cache";
    return s;
}

}  // namespace eng
