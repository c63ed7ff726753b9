#pragma once
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace sdktest {

enum class LogLevel { Any, Info, Warn, Error };

// Keeps the log lines written while it lives.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture() {
        eng::Log::sink = [this](eng::Log::Level l, const std::string& text) {
            lines.push_back({l == eng::Log::Level::Error  ? LogLevel::Error
                             : l == eng::Log::Level::Warn ? LogLevel::Warn
                                                          : LogLevel::Info,
                             text});
        };
    }
    ~LogCapture() { eng::Log::sink = nullptr; }

    // True when a line of that level (any level by default) contains the text.
    bool Contains(const std::string& text, LogLevel level = LogLevel::Any) const {
        for (const Line& l : lines)
            if ((level == LogLevel::Any || l.level == level) &&
                l.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace sdktest
