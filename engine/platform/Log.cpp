#include "engine/platform/Log.h"

#include <cstdio>

namespace eng {

const char* Log::Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "[info] ";
        case Level::Warn:
            return "[warn] ";
        case Level::Error:
            return "[error] ";
    }
    return "";
}

void Log::Write(Level level, std::string_view message) {
    if (sink) {
        sink(level, std::string(message));
        return;
    }
    // One fprintf per line so lines of different threads never interleave mid-line.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
}

}  // namespace eng
