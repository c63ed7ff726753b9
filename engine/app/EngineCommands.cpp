// The driver commands every run has; the game adds its own.
#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/assets/DeferredCopy.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSnapshot.h"

namespace eng {

namespace {

// Shared by `step` and `wait`; `swipe` keeps its own limit of 60 seconds, which is 3600 frames.
constexpr int64_t kMaxFramesPerCommand = 1'000'000;  // about 4.6 hours of game time

std::string Usage(const char* usage) {
    return std::string("usage: ") + usage;
}

}  // namespace

// Fills driver_ with the built-in commands, each a lambda that returns its answer as a string:
// "ok", a JSON text or a Driver::Error. The handlers run long after this function has returned, so
// they hold copies of the locals they use (ok, pausedError, running) and reach the application
// through `this`. Those that run frames check the form of their arguments first and the pause
// next, and only then touch the input or run a frame, so a refusal leaves the game where it was.
void Application::RegisterEngineCommands() {
    Driver& d = driver_;
    const std::string ok = "ok";

    // Commands that run frames refuse while paused: a paused application runs none.
    auto running = [this]() { return !paused_; };
    const std::string pausedError = Driver::Error("the application is paused (resume first)");

    d.Register("step", "step N", "run N frames (1/60 s each)", [=, this](const DriverArgs& a) {
        int64_t n = 0;
        if (a.size() != 1 || !Driver::ParseInt(a[0], n)) return Driver::Error(Usage("step N"));
        // Both ends are allowed: `step 0` answers ok through RunFrames(0), while `step 1000001` is
        // refused before a frame runs.
        if (n < 0 || n > kMaxFramesPerCommand)
            return Driver::Error("N must be from 0 to " + std::to_string(kMaxFramesPerCommand));
        if (!running()) return pausedError;
        RunFrames(n);
        return ok;
    });
    d.Register("wait", "wait SECONDS", "run that much game time, rounded to whole frames",
               [=, this](const DriverArgs& a) {
                   double s = 0;
                   if (a.size() != 1 || !Driver::ParseFloat(a[0], s))
                       return Driver::Error(Usage("wait SECONDS"));
                   // Checked before the product turns into frames: a huge value would wrap.
                   if (s < 0 || s * 60 > double(kMaxFramesPerCommand))
                       return Driver::Error("SECONDS must be from 0 to " +
                                            std::to_string(kMaxFramesPerCommand / 60));
                   if (!running()) return pausedError;
                   // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and so one
                   // frame, and 0.005 s is 0.3 and so none, though the answer is still ok.
                   RunFrames(std::llround(s * 60));
                   return ok;
               });
    d.Register(
        "tap", "tap [X Y]",
        "press and release at reference pixels (1080x1920, y down; default: a clear play-field "
        "point); one frame",
        [=, this](const DriverArgs& a) {
            // Read when the command runs, not when it is registered, so a later change of
            // defaultTap_ takes effect. It is in reference pixels like a typed point, so both go
            // through the same conversion below.
            Vec2 p = defaultTap_;
            if (a.size() == 2) {
                double x = 0, y = 0;
                if (!Driver::ParseFloat(a[0], x) || !Driver::ParseFloat(a[1], y))
                    return Driver::Error(Usage("tap [X Y]"));
                // The edges count as inside: 1080 1920 is accepted, 1081 0 is not.
                if (x < 0 || x > Screen::kReferenceWidth || y < 0 || y > Screen::kReferenceHeight)
                    return Driver::Error("the point is outside the 1080x1920 screen");
                p = {float(x), float(y)};
            } else if (!a.empty()) {
                // One argument, or three and more, ends here; only none or exactly two are valid.
                return Driver::Error(Usage("tap [X Y]"));
            }
            if (!running()) return pausedError;
            Tap(ReferenceToScreen(p));
            return ok;
        });
    d.Register("click", "click [SCREEN/...]NAME",
               "press and release at the centre of the visible, enabled button NAME (under those "
               "ancestors when a path is given); one frame",
               [=, this](const DriverArgs& a) {
                   if (a.empty()) return Driver::Error(Usage("click [SCREEN/...]NAME"));
                   std::string name(a.Rest(0)), why;
                   // Checked before the lookup, so a paused application reports the pause even
                   // when no button has that name.
                   if (!running()) return pausedError;
                   GameObject* button = EventSystem::FindButton(scene_, name, why);
                   // A button of a screen not built yet is a hidden one to a tester, as it
                   // would be had the screen been built with the scene.
                   if (!button && DeferredCopy::MayHold(scene_, name))
                       why = name + " is hidden";
                   // An empty `why` is answered as "no button"; otherwise it carries the reason
                   // the button cannot be clicked, from FindButton or from the check above.
                   if (!button) return Driver::Error(why.empty() ? "no button " + name : why);
                   // The centre is already in screen pixels, so it skips the ReferenceToScreen
                   // step that `tap` needs.
                   Tap(EventSystem::ScreenCenterOf(*button));
                   return ok;
               });
    d.Register(
        "swipe", "swipe X1 Y1 X2 Y2 SECONDS",
        "press at the first point, drag to the second over that time, release there "
        "(reference pixels, like tap)",
        [=, this](const DriverArgs& a) {
            const std::string usage = Usage("swipe X1 Y1 X2 Y2 SECONDS");
            double v[5];
            if (a.size() != 5) return Driver::Error(usage);
            for (int i = 0; i < 5; ++i)
                if (!Driver::ParseFloat(a[i], v[i])) return Driver::Error(usage);
            // Even indexes are X and are held to the width, odd ones are Y and are held to the
            // height: 1500 passes as v[1] but is refused as v[0].
            for (int i = 0; i < 4; ++i)
                if (v[i] < 0 || v[i] > (i % 2 ? Screen::kReferenceHeight : Screen::kReferenceWidth))
                    return Driver::Error("a point is outside the 1080x1920 screen");
            // Written as a negated range so that a NaN, which fails every comparison, is refused
            // too instead of reaching llround.
            if (!(v[4] >= 0 && v[4] <= 60)) return Driver::Error("SECONDS must be from 0 to 60");
            if (!running()) return pausedError;
            // The duration becomes whole frames, never fewer than one: 0.25 s gives 15, and 0 s
            // gives 1 rather than a drag over no frames.
            Swipe(ReferenceToScreen({float(v[0]), float(v[1])}),
                  ReferenceToScreen({float(v[2]), float(v[3])}),
                  std::max<int64_t>(1, std::llround(v[4] * 60)));
            return ok;
        });
    d.Register("ui", "ui",
               "one JSON object: the shown canvases bottom to top, each with its visible "
               "buttons and texts",
               [=, this](const DriverArgs& a) {
                   if (!a.empty()) return Driver::Error(Usage("ui"));
                   // The outer braces make the object and the inner pair its one member. Nothing
                   // here runs a frame, so the command also answers while paused.
                   return nlohmann::ordered_json{{"screens", UiSnapshot(scene_)}}.dump();
               });
    d.Register(
        "key", "key back", "the device's back key goes down; one frame",
        [=, this](const DriverArgs& a) {
            if (a.size() != 1) return Driver::Error(Usage("key back"));
            if (a[0] != "back")
                return Driver::Error("unknown key '" + std::string(a[0]) + "' (known: back)");
            if (!running()) return pausedError;
            // Must come before RunFrame, so that the frame run here sees the key go down; the
            // other way round the press would wait for a later command's frame.
            Input::PressKey(Key::Back);
            RunFrame();
            return ok;
        });
    d.Register("clock", "clock +Nd|+Nh|-Nd|-Nh|set ISO8601",
               "move the device's local clock by days or hours, or set it",
               [=](const DriverArgs& a) {
                   const std::string usage = Usage("clock +Nd|+Nh|-Nd|-Nh|set ISO8601");
                   // A lone `set` does not match and falls through to the sign check, which
                   // answers with the usage. A date that does not parse leaves the clock as it
                   // was.
                   if (a.size() >= 2 && a[0] == "set") {
                       std::optional<DateTime> t = DateTime::ParseIso(a.Rest(1));
                       if (!t) return Driver::Error("not a date and time like 2026-12-23T08:30:00");
                       LocalClock::Current().Set(*t);
                       return ok;
                   }
                   // The shortest valid form is a sign, a digit and a unit, as in `+1d`. The
                   // length check also keeps `digits` below from being empty, which front() relies
                   // on.
                   if (a.size() != 1 || a[0].size() < 3 || (a[0][0] != '+' && a[0][0] != '-'))
                       return Driver::Error(usage);
                   char unit = a[0].back();
                   int64_t n = 0;
                   // For `-36h` this is "36", with the unit and the sign kept apart. A second
                   // sign, as in `+-3d`, is refused, so n is not negative when the sign is
                   // applied. The limit of 36600 holds for either unit: about a century in days,
                   // about four years in hours.
                   std::string_view digits = a[0].substr(1, a[0].size() - 2);
                   if ((unit != 'd' && unit != 'h') || digits.front() == '+' ||
                       digits.front() == '-' || !Driver::ParseInt(digits, n) || n > 100 * 366)
                       return Driver::Error(usage);
                   // `+2h` gives 7200. The largest value, 36600 days, is 3,162,240,000 seconds,
                   // which a signed 32-bit integer could not hold.
                   int64_t seconds = n * (unit == 'd' ? 86400 : 3600);
                   LocalClock::Current().Advance(a[0][0] == '-' ? -seconds : seconds);
                   return ok;
               });
    d.Register("pause", "pause", "the application is paused (OnApplicationPause(true))",
               [=, this](const DriverArgs& a) {
                   if (!a.empty()) return Driver::Error(Usage("pause"));
                   // A false result concerns the save, not the pause: the application is paused
                   // all the same, so a script that gets this error still has to send `resume`.
                   if (!Pause())
                       return Driver::Error("paused, but the progress could not be saved: " +
                                            prefs().flushError());
                   return ok;
               });
    d.Register("resume", "resume", "the application is resumed (OnApplicationPause(false))",
               [=, this](const DriverArgs& a) {
                   if (!a.empty()) return Driver::Error(Usage("resume"));
                   Resume();
                   return ok;
               });
    d.Register("screenshot", "screenshot FILE", "draw the current frame and write it as PNG",
               [=, this](const DriverArgs& a) {
                   if (a.empty()) return Driver::Error(Usage("screenshot FILE"));
                   std::string error;
                   // There is no paused check, because drawing the current frame does not advance
                   // the game.
                   if (!Screenshot(std::string(a.Rest(0)), error)) return Driver::Error(error);
                   return ok;
               });
    d.Register("network", "network on|off", "whether the device has a network (default on)",
               [=, this](const DriverArgs& a) {
                   if (a.size() != 1 || (a[0] != "on" && a[0] != "off"))
                       return Driver::Error(Usage("network on|off"));
                   // Only "on" and "off" get this far, so comparing with one of them is enough.
                   services().reachability->SetReachable(a[0] == "on");
                   return ok;
               });
    d.Register("state", "state", "one JSON object: frame, clock, paused, and the game's members",
               [=, this](const DriverArgs& a) {
                   if (!a.empty()) return Driver::Error(Usage("state"));
                   // Texts that came from outside (an SDK result code) may not be UTF-8: shown
                   // with replacement characters, so one bad byte cannot break every state.
                   return driver_.State().dump(-1, ' ', false,
                                               nlohmann::json::error_handler_t::replace);
               });
    d.Register("help", "help", "the command names, as JSON", [=, this](const DriverArgs&) {
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        // The list is read when help is asked for, so commands registered after this one, `quit`
        // and the game's own among them, appear as well.
        for (const Driver::Command& c : driver_.commands())
            names.push_back(c.usage);
        return nlohmann::ordered_json{{"commands", names}}.dump();
    });
    d.Register("quit", "quit",
               "quit: the quit handlers run, the store is flushed, the process exits 0 (1 and an "
               "error when the store could not be written)",
               [=, this](const DriverArgs& a) {
                   if (!a.empty()) return Driver::Error(Usage("quit"));
                   // Has to come before the test below, which reads how the save made while
                   // quitting went.
                   Quit();
                   if (!quitSaveError_.empty())
                       return Driver::Error("the progress could not be saved: " + quitSaveError_);
                   return ok;
               });

    // Called when a state is put together, so the values are those of that moment; ordered_json
    // keeps the keys in the order they are set.
    d.AddStateProvider([this](nlohmann::ordered_json& s) {
        s["frame"] = frame();
        s["clock"] = LocalClock::Current().Now().ToIso();
        s["paused"] = paused_;
    });
}

}  // namespace eng
