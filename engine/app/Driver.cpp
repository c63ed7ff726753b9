/*
 * Turns lines of text into calls of registered handlers and their results into one-line answers.
 * ReadLine takes a line from the input with bounded memory, and Execute trims it, splits it into
 * words, finds the command by name and passes the rest on as DriverArgs. The words are views into
 * the line rather than copies, so arguments are valid only during the call. Exceptions from
 * handlers become error answers, and the session goes on.
 */
#include "engine/app/Driver.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace eng {

namespace {

// Counts '\r' as blank, so lines ending in "\r\n" work although ReadLine removes only the '\n'.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A run of blanks separates words once, so no word is empty. The views point into the caller's
// text.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i]))
            ++i;
        size_t start = i;
        while (i < s.size() && !IsBlank(s[i]))
            ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

// An answer is exactly one line, whatever a handler returned.
std::string OneLine(std::string answer) {
    for (char& c : answer)
        if (c == '\n' || c == '\r') c = ' ';
    return answer;
}

// An error that quotes its argument quotes a readable start of it, not a whole hostile line.
std::string CapError(std::string answer) {
    // Only errors are shortened; a JSON answer passes at any length, since a cut would make it
    // unparsable.
    if (answer.size() <= Driver::kMaxErrorLength || answer.rfind("error: ", 0) != 0) return answer;
    // If a two-byte character occupies bytes 399 and 400, the cut moves back to 399 and drops it
    // whole.
    size_t cut = Driver::kMaxErrorLength;
    while (cut > 0 && (static_cast<unsigned char>(answer[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a UTF-8 sequence
    answer.resize(cut);
    return answer + "...";
}

}  // namespace

DriverArgs::DriverArgs(std::string_view line, std::vector<std::string_view> words)
    : line_(line), words_(std::move(words)) {}

std::string_view DriverArgs::Rest(size_t i) const {
    if (i >= words_.size()) return {};
    // Finds the word's offset by pointer difference, which requires the words to be views into
    // line_. Blanks inside the rest survive: for "cmd a  b", Rest(0) is "a  b".
    size_t start = size_t(words_[i].data() - line_.data());
    return Trim(line_.substr(start));
}

void Driver::Register(std::string name, std::string usage, std::string help, Handler handler) {
    for (Command& c : commands_)
        if (c.name == name) {
            // Keeps the command's place, and with it the order of the help.
            c = {std::move(name), std::move(usage), std::move(help), std::move(handler)};
            return;
        }
    commands_.push_back({std::move(name), std::move(usage), std::move(help), std::move(handler)});
}

std::string Driver::Execute(std::string_view line) {
    // Tested on the raw line, before trimming, to match the one extra byte ReadLine keeps of an
    // overlong line.
    if (line.size() > kMaxLineLength)
        return Error("the line is longer than " + std::to_string(kMaxLineLength) + " bytes");
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') return {};
    std::vector<std::string_view> words = Words(text);
    // The trimmed text is not empty, so there is at least one word.
    std::string_view name = words.front();
    words.erase(words.begin());
    for (const Command& c : commands_) {
        if (c.name != name) continue;
        try {
            // Moving the words is fine inside the loop, because the first match returns or throws.
            return CapError(OneLine(c.handler(DriverArgs(text, std::move(words)))));
        } catch (const std::exception& e) {
            return CapError(OneLine(Error(std::string(name) + " failed: " + e.what())));
        } catch (...) {
            return Error(std::string(name) + " failed");
        }
    }
    std::string shown(name.substr(0, 64));
    return OneLine(Error("unknown command '" + shown + "' (try help)"));
}

nlohmann::ordered_json Driver::State() const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    // Providers share one object in the order they were added, so a later one can see or replace
    // earlier members.
    for (const StateProvider& p : providers_)
        p(state);
    return state;
}

std::string Driver::Help() const {
    constexpr size_t kIndent = 34, kWidth = 100;
    std::string out;
    for (const Command& c : commands_) {
        std::string line = "  " + c.usage;
        // Usage and help share a line when the usage has at most 31 characters: 2 + 31 + 1 = 34. A
        // longer one gets a line of its own.
        if (line.size() + 1 > kIndent) {
            out += line + "\n";
            line.clear();
        }
        for (std::string_view word : Words(c.help)) {
            // A short line means the first help word, which needs padding to the column. After a
            // wrap the line is exactly kIndent long and already padded.
            if (line.size() < kIndent)
                line.resize(kIndent, ' ');
            else if (line.size() + 1 + word.size() > kWidth) {
                out += line + "\n";
                line.assign(kIndent, ' ');
            } else
                line += ' ';
            line += word;
        }
        out += line + "\n";
    }
    return out;
}

// Reads from the stream buffer so that the excess of a long line can be dropped byte by byte up to
// its newline.
bool Driver::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    if (!buf || !in.good()) return false;
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts; the call after it returns false.
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() <= kMaxLineLength) line.push_back(char(c));
    }
}

// Refuses "12x", "+5", blanks and values that overflow. `out` is meaningful only when the result
// is true, as "12x" may still leave 12 in it.
bool Driver::ParseInt(std::string_view word, int64_t& out) {
    if (word.empty()) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool Driver::ParseFloat(std::string_view word, double& out) {
    if (word.empty()) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // from_chars accepts "inf" and "nan"; the last test refuses them.
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

}  // namespace eng
