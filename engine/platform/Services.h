#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Haptics.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/WebBrowser.h"

namespace eng {

// The device services game code calls: open a web page, share a file, capture the screen,
// vibrate, ask for the network, quit. The running application installs its own; without one
// (unit tests) Current() answers a headless set that only logs.
struct Services {
    std::unique_ptr<WebBrowser> browser;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<ScreenCapture> screenCapture;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Reachability> reachability;
    // The app's temporary cache folder (the share sheet's capture goes there). It may not exist
    // yet: callers that write there ask CacheFolder().
    std::string cacheDir;
    // Quits the application: its quit handlers run, the store is flushed, the loop ends.
    std::function<void()> quit;

    void Quit() const;
    // cacheDir, made (mode 0700) if it is missing; empty, and logged, when it cannot be made, so
    // a missing cache costs the one feature that wanted it and nothing else.
    std::string CacheFolder() const;

    static Services& Current();
    static void SetCurrent(Services* services);

    // The desktop set for a data folder: pages open with xdg-open when `openPages`, else they are
    // logged; shares are copied to `<data-dir>/shared`; the cache is `<data-dir>/cache` (made on
    // first use). The capture and quit are left for the application to fill in.
    static Services Desktop(const std::string& dataDir, bool openPages);
};

}  // namespace eng
