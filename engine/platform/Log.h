#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The engine's log: one line per message on standard error with a level prefix ("[info] ...");
// control characters in a message are escaped.
// Standard output belongs to the driver's answers, so nothing else may write there.
class Log {
  public:
    enum class Level { Info, Warn, Error };

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warn(std::string_view message) { Write(Level::Warn, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    static const char* Prefix(Level level);
    // The message with control characters written as escapes ("\n", "\x1b"), so it stays
    // one line.
    static std::string Escaped(std::string_view message);

    // Test hook: while set, lines go here instead of standard error.
    static inline std::function<void(Level, const std::string&)> sink;
};

}  // namespace eng
