/*
 * Writes a session as text commands and registers the two commands that feed recorded input back.
 * Frames without input are only counted in idle_; Steps turns the count into one `step` line
 * before anything else is written, which keeps inputs on the frames they belonged to. Open comes
 * first and Close last; without an open file, lines are dropped.
 */
#include "engine/app/SessionRecorder.h"

#include <cstdio>

namespace eng {

namespace {

// Nine significant digits are enough to get the same float back when the text is parsed again.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

}  // namespace

bool SessionRecorder::Open(const std::string& path, const Options& options, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    std::string replay = "skyshot --headless --seed " + std::to_string(options.seed.value_or(0));
    if (options.clock) replay += " --clock " + options.clock->ToIso();
    if (options.screenWidth && options.screenHeight)
        replay += " --screen " + std::to_string(*options.screenWidth) + "x" +
                  std::to_string(*options.screenHeight);
    Line(
        "# A recorded Skyshot session. Replay it, on a copy of the data folder as it was when the");
    Line("# session began, with:");
    Line("#   " + replay + " --data-dir COPY --script " + path);
    return true;
}

// Doing nothing without a file lets the window loop call Frame and Paused whether or not it
// records.
void SessionRecorder::Line(const std::string& text) {
    if (!out_.is_open()) return;
    out_ << text << '\n';
    out_.flush();  // a crash keeps everything up to it
}

void SessionRecorder::Steps() {
    if (idle_ > 0) Line("step " + std::to_string(idle_));
    idle_ = 0;
}

// Needs no Steps call: headless frames come from commands such as `step N`, which are recorded
// themselves.
void SessionRecorder::Command(std::string_view line) {
    Line(std::string(line));
}

// Three quiet frames, a frame with a press and two more quiet ones leave "step 3" and the pointer
// line in the file and idle_ at 3.
void SessionRecorder::Frame(const std::vector<PointerEvent>& pointer, bool back, bool space) {
    if (pointer.empty() && !back && !space) {
        ++idle_;
        return;
    }
    Steps();
    for (const PointerEvent& e : pointer) {
        const char* kind = e.kind == PointerEvent::Kind::Down ? "down"
                           : e.kind == PointerEvent::Kind::Up ? "up"
                                                              : "move";
        Line(std::string("pointer ") + kind + " " + Number(e.screen.x) + " " + Number(e.screen.y));
    }
    if (back) Line("press back");
    if (space) Line("press space");
    // The replay commands only queue input, so this frame must be counted for a later `step` to
    // run it.
    idle_ = 1;  // the frame that takes these inputs
}

void SessionRecorder::Paused(bool paused) {
    // The owed frames must precede the pause, because `step` is refused while paused.
    Steps();
    Line(paused ? "pause" : "resume");
}

// finalState must be a single line, since only its start gets the comment sign. A second call
// finds the file closed and does nothing.
void SessionRecorder::Close(const std::string& finalState) {
    if (!out_.is_open()) return;
    Steps();
    Line("# the window's state at the end, which the next answer matches:");
    Line("# " + finalState);
    Line("state");
    Line("quit");
    out_.close();
}

}  // namespace eng

#include "engine/app/Driver.h"

namespace eng {

// The handlers match the lines Frame writes. They queue input and return, so several events can
// share the next frame.
void RegisterReplayCommands(Driver& d) {
    d.Register("pointer", "pointer down|move|up X Y",
               "queue a pointer event at surface pixels for the next frame (recordings)",
               [](const DriverArgs& a) {
                   const std::string usage = Driver::Error("usage: pointer down|move|up X Y");
                   if (a.size() != 3) return usage;
                   PointerEvent e;
                   if (a[0] == "down")
                       e.kind = PointerEvent::Kind::Down;
                   else if (a[0] == "move")
                       e.kind = PointerEvent::Kind::Move;
                   else if (a[0] == "up")
                       e.kind = PointerEvent::Kind::Up;
                   else
                       return usage;
                   double x = 0, y = 0;
                   if (!Driver::ParseFloat(a[1], x) || !Driver::ParseFloat(a[2], y)) return usage;
                   // Negative values are valid: a drag that began inside the frame can move or end
                   // on the bars around it.
                   if (x < -1e6 || x > 1e6 || y < -1e6 || y > 1e6)
                       return Driver::Error("the point is far outside the surface");
                   e.screen = {float(x), float(y)};
                   Input::Push(e);
                   return std::string("ok");
               });
    d.Register("press", "press back|space", "queue a key press for the next frame (recordings)",
               [](const DriverArgs& a) {
                   if (a.size() != 1 || (a[0] != "back" && a[0] != "space"))
                       return Driver::Error("usage: press back|space");
                   Input::PressKey(a[0] == "back" ? Key::Back : Key::Space);
                   return std::string("ok");
               });
}

}  // namespace eng
