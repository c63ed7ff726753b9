#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Options.h"
#include "engine/platform/Input.h"

namespace eng {

// Writes a session as a driver script that replays it headless: a header with the seed, clock
// and screen it ran with, then the commands as they were run (headless), or every input with
// the frame it arrived in (the window), as `step`, `pointer` and `press` lines.
class SessionRecorder {
  public:
    // False with a reason if the file cannot be written.
    bool Open(const std::string& path, const Options& options, std::string& error);
    bool open() const { return out_.is_open(); }

    // Headless: one command line as it was run.
    void Command(std::string_view line);
    // The window: what reaches the frame about to run.
    void Frame(const std::vector<PointerEvent>& pointer, bool back, bool space);
    // The window: the application was paused or resumed between frames.
    void Paused(bool paused);
    // The window: the frames still owed, the state to compare a replay with, and `quit`.
    void Close(const std::string& finalState);

  private:
    void Line(const std::string& text);
    void Steps();

    std::ofstream out_;
    int64_t idle_ = 0;  // frames run since the last line written
};

}  // namespace eng

namespace eng {

class Driver;

// The low-level inputs a recording replays: `pointer down|move|up X Y` (surface pixels) and
// `press back|space`, each queued for the next frame that runs (run none themselves).
void RegisterReplayCommands(Driver& driver);

}  // namespace eng
