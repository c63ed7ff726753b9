/*
 * Turns the argument list into an Options value in one pass, left to right, stopping at the first
 * bad argument with a message in `error`. Parse splits each argument into a name and an optional
 * inline value, then a chain of branches matches the name and checks the value with the helpers
 * here, DateTime or TextTable. Rules that span several options, and the default data folder, wait
 * until the loop is over. A repeated option overwrites the earlier one.
 */
#include "engine/app/Options.h"

#include <charconv>

#include "engine/prefs/FilePreferences.h"
#include "engine/ui/TextTable.h"

namespace eng {

namespace {

// Accepts the text only if all of it is one number in range. from_chars skips no spaces and takes
// no leading plus, and the end check refuses leftovers: "12x" stops at the x. `out` may already
// have been written when the result is false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
// "1920x2" is not a number.
bool ParseScreen(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= Options::kMaxScreenSide && h <= Options::kMaxScreenSide;
}

}  // namespace

// The text is written by hand, so a new branch in Parse or a changed kHeadlessSeed has to be
// repeated here.
std::string Options::Help() {
    return "Usage: skyshot [--headless] [--data-dir DIR] [--seed N] [--clock ISO8601]\n"
           "               [--screen WxH] [--script FILE|-] [--scene NAME] [--lang zh|en]\n"
           "\n"
           "  --headless        no window: a software surface, silent audio, and driver commands\n"
           "                    read one a line (see below)\n"
           "  --data-dir DIR    where the preferences store lives (default\n"
           "                    $XDG_DATA_HOME/skyshot, else ~/.local/share/skyshot; made 0700)\n"
           "  --seed N          seed of the random generator (headless default 20261223)\n"
           "  --clock ISO8601   the device's local time at start, e.g. 2026-12-23T08:30:00\n"
           "                    (default: the wall clock)\n"
           "  --screen WxH      surface size in pixels (headless default 1080x1920; the window\n"
           "                    opens at 540x960)\n"
           "  --script FILE|-   headless: read the driver commands from FILE (default - : stdin)\n"
           "  --scene NAME      the scene to load (default: the game's first)\n"
           "  --lang zh|en      the texts' language when the settings chose none (default zh)\n"
           "  --help            this text\n";
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Needed because o.script already starts as "-": the value alone cannot tell a given `--script
    // -` from the default.
    bool scriptGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // `--screen=720x1280` becomes the name `--screen` and the value `720x1280`. Only the first
        // equals sign splits, so a value may contain more of them.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto flag = [&]() {
            if (inlineValue) error = "option " + name + " takes no value";
            return !inlineValue;
        };
        auto takeValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. The next
            // argument is taken whatever it looks like, which lets `--script -` work.
            value = args[++i];
            return true;
        };
        if (name == "--headless") {
            if (!flag()) return std::nullopt;
            o.headless = true;
        } else if (name == "--help" || name == "-h") {
            if (!flag()) return std::nullopt;
            o.help = true;
        } else if (name == "--data-dir") {
            if (!takeValue()) return std::nullopt;
            // An empty folder would look like an option not given and be replaced by the default
            // below.
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            o.dataDir = value;
        } else if (name == "--seed") {
            uint64_t seed = 0;
            if (!takeValue()) return std::nullopt;
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, not '" +
                        value + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (name == "--clock") {
            if (!takeValue()) return std::nullopt;
            o.clock = DateTime::ParseIso(value);
            if (!o.clock) {
                error = "--clock needs a local date and time like 2026-12-23T08:30:00, not '" +
                        value + "'";
                return std::nullopt;
            }
        } else if (name == "--screen") {
            // ParseScreen may fill these even when it fails, so they reach the options only after
            // it succeeds.
            int w = 0, h = 0;
            if (!takeValue()) return std::nullopt;
            if (!ParseScreen(value, w, h)) {
                // The 8192 in this message repeats Options::kMaxScreenSide.
                error =
                    "--screen needs WIDTHxHEIGHT in pixels (1 to 8192 each), not '" + value + "'";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else if (name == "--script") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) {
                error = "--script needs a file, or - for standard input";
                return std::nullopt;
            }
            o.script = value;
            scriptGiven = true;
        } else if (name == "--scene") {
            if (!takeValue()) return std::nullopt;
            o.scene = value;
        } else if (name == "--lang") {
            if (!takeValue()) return std::nullopt;
            if (!TextTable::Exists(value)) {
                std::string known;
                for (const std::string& l : TextTable::Languages())
                    known += (known.empty() ? "" : "|") + l;
                error = "--lang needs " + known + ", not '" + value + "'";
                return std::nullopt;
            }
            o.language = value;
        } else {
            // Shows args[i] rather than `name`, so `--foo=1` is quoted whole.
            error = (name.rfind("-", 0) == 0 ? "unknown option '" : "unexpected argument '") +
                    args[i] + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop so that --headless may also come after --script.
    if (scriptGiven && !o.headless) {
        error = "--script drives a headless run: add --headless";
        return std::nullopt;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

}  // namespace eng
