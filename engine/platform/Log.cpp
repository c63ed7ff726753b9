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

std::string Log::Escaped(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (char c : message) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            out += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\x";
                out += kHex[u >> 4];
                out += kHex[u & 15];
        }
    }
    return out;
}

void Log::Write(Level level, std::string_view message) {
    // Messages carry outside text (an SDK's login id, a file name): one message is one line, and
    // nothing in it can pass for a line of its own or drive the terminal.
    std::string line = Escaped(message);
    if (sink) {
        sink(level, line);
        return;
    }
    // One fprintf per line so lines of different threads never interleave mid-line.
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

}  // namespace eng
