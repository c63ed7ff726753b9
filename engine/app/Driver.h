#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The words of one driver command after its name, with the raw text behind them (for
// arguments that hold spaces: a path, a date, a JSON message).
class DriverArgs {
  public:
    DriverArgs(std::string_view line, std::vector<std::string_view> words);
    size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    std::string_view operator[](size_t i) const { return words_[i]; }
    // The text from word i to the end of the line, as typed (trailing blanks removed).
    std::string_view Rest(size_t i) const;

  private:
    std::string_view line_;
    std::vector<std::string_view> words_;
};

// The line protocol of headless runs: one command a line, one answer a line (`ok`, a JSON object
// or `error: REASON`). Blank lines and lines starting with # are ignored and answer nothing. The
// engine registers its commands; the game adds its own and members of `state`.
class Driver {
  public:
    // Answers `ok`, a one-line JSON object, or Error(reason).
    using Handler = std::function<std::string(const DriverArgs& args)>;
    using StateProvider = std::function<void(nlohmann::ordered_json& state)>;

    struct Command {
        std::string name, usage, help;
        Handler handler;
    };

    // A command of the same name is replaced (the game may refine an engine command).
    void Register(std::string name, std::string usage, std::string help, Handler handler);
    // Adds members to `state`, after those already there.
    void AddStateProvider(StateProvider provider) { providers_.push_back(std::move(provider)); }

    // One line in, one answer out; an empty answer for a blank or comment line. Never throws.
    std::string Execute(std::string_view line);
    nlohmann::ordered_json State() const;

    const std::vector<Command>& commands() const { return commands_; }
    // One line per command: its usage and help.
    std::string Help() const;

    // Longer lines are refused whole; longer error answers are cut (with "...").
    static constexpr size_t kMaxLineLength = 64 * 1024;
    static constexpr size_t kMaxErrorLength = 400;

    static std::string Error(std::string_view reason) { return "error: " + std::string(reason); }

    // One input line without its newline; of a line past kMaxLineLength only kMaxLineLength + 1
    // bytes are kept (enough for Execute to refuse it), so a huge line costs no memory. False
    // at the end of the input.
    static bool ReadLine(std::istream& in, std::string& line);

    // Strict number parsing for handlers: the whole word, nothing else.
    static bool ParseInt(std::string_view word, int64_t& out);
    static bool ParseFloat(std::string_view word, double& out);

  private:
    std::vector<Command> commands_;
    std::vector<StateProvider> providers_;
};

}  // namespace eng
