#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"

namespace eng {

// How the program was asked to run (its command line).
struct Options {
    bool headless = false;
    bool help = false;
    // Where the preferences store and the caches live. Empty (tests only): an in-memory store and
    // nothing written.
    std::string dataDir;
    // The generator's seed; headless runs default to a fixed one so that a run replays.
    std::optional<uint64_t> seed;
    // The device's local clock at start; else the wall clock.
    std::optional<DateTime> clock;
    // Headless surface (or window) size in pixels; headless default 1080 x 1920.
    std::optional<int> screenWidth, screenHeight;
    // Headless driver commands: a file, or "-" for standard input.
    std::string script = "-";
    // The registered scene to load; empty: the first registered.
    std::string scene;
    // The texts' language when the store names none ("Language"); empty: Chinese.
    std::string language;

    static constexpr uint64_t kHeadlessSeed = 20261223;
    static constexpr int kMaxScreenSide = 8192;

    // Parses the arguments after the program name. On a bad option: nullopt and `error` says why.
    // Fills in the default data folder.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    // The options part of --help.
    static std::string Help();
};

}  // namespace eng
