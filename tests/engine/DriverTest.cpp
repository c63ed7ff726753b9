/*
 * Drives a headless application through its text command interface and checks the one-line answers
 * together with their effect on frames, clock and pause state. Commands go through Driver::Execute
 * one at a time, or through RunScript as a whole script. The state command is the usual way back
 * in: its JSON answer is compared as text or parsed for a single member. Each test builds its own
 * Application, so frame counts start from zero.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/object/Random.h"
#include "tests/engine/AppProbe.h"

namespace {

using namespace apptest;

TEST(DriverTest, MalformedOrUnknownCommandsAnswerAnErrorAndChangeNothing) {
    Application app(Headless());
    std::vector<std::string> log;
    AddProbe(app, log);
    Driver& d = app.driver();
    ASSERT_EQ(d.Execute("step 2"), "ok");
    // The snapshot follows two real frames, so a bad command that reset the frame count would show
    // up as well as one that advanced it.
    const std::string before = d.Execute("state");
    const size_t logged = log.size();

    const char* bad[] = {
        "step -3",    "step abc",
        "step",       "step 1 2",
        "step 1.5",   "step 1000001",
        "wait",       "wait -1",
        "wait x",     "wait nan",
        "wait inf",   "tap 1",
        "tap 1 2 3",  "tap -1 5",
        "tap x y",    "tap 2000 10",
        "click",      "key",
        "key home",   "key back now",
        "clock",      "clock +xd",
        "clock +5",   "clock 5d",
        "clock +-5d", "clock +5w",
        "clock set",  "clock set soon",
        "pause now",  "resume 1",
        "network",    "network maybe",
        "screenshot", "quit now",
        "state 1",    "frobnicate",
        "STEP 1",     "click NoSuchButton",
    };
    for (const char* line : bad) {
        std::string answer = d.Execute(line);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
        EXPECT_EQ(answer.find('\n'), std::string::npos) << line;
    }
    EXPECT_EQ(d.Execute("state"), before);
    // The state text alone would miss a component callback that ran without changing it; the
    // probe's log length covers that.
    EXPECT_EQ(log.size(), logged);
    EXPECT_FALSE(app.quitting());
    EXPECT_EQ(d.Execute("frobnicate 1 2"), "error: unknown command 'frobnicate' (try help)");
}

TEST(DriverTest, BlankAndCommentLinesAnswerNothingAndEveryAnswerIsOneLine) {
    Application app(Headless());
    Driver& d = app.driver();
    EXPECT_EQ(d.Execute(""), "");
    EXPECT_EQ(d.Execute("   \t\r"), "");
    EXPECT_EQ(d.Execute("# step 5"), "");
    EXPECT_EQ(d.Execute("  step   2  \r"), "ok");
    EXPECT_EQ(app.frame(), 2);

    // Handlers may return or throw text with line breaks, yet a caller reading line by line needs
    // one line per answer, so the breaks come out as spaces.
    d.Register("twolines", "twolines", "", [](const DriverArgs&) { return "a\nb"; });
    d.Register("throws", "throws", "",
               [](const DriverArgs&) -> std::string { throw std::runtime_error("bad\ninput"); });
    EXPECT_EQ(d.Execute("twolines"), "a b");
    EXPECT_EQ(d.Execute("throws"), "error: throws failed: bad input");
}

TEST(DriverTest, TheGameAddsCommandsAndStateMembers) {
    Application app(Headless());
    Driver& d = app.driver();
    std::string seen;
    d.Register("start", "start level N", "", [&](const DriverArgs& a) {
        seen = std::string(a.Rest(0));
        return std::string("ok");
    });
    // Provider members come after the built-in ones, and the ordered JSON type keeps that order,
    // which lets the whole answer be compared as text below.
    d.AddStateProvider([](nlohmann::ordered_json& s) { s["GameState"] = "Home"; });
    EXPECT_EQ(d.Execute("start  level 3 "), "ok");
    EXPECT_EQ(seen, "level 3");
    EXPECT_EQ(d.Execute("state"),
              R"({"frame":0,"clock":"2026-12-23T08:30:00","paused":false,"GameState":"Home"})");
    EXPECT_NE(d.Help().find("start level N"), std::string::npos);
}

TEST(DriverTest, FrameCountsTheFramesRunByCommands) {
    Application app(Headless());
    Driver& d = app.driver();
    // Asking for the state runs no frame itself, so the helper can be called between steps without
    // disturbing the count.
    auto frame = [&] { return nlohmann::json::parse(d.Execute("state"))["frame"].get<int>(); };
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(d.Execute("step 30"), "ok");
    // At 60 frames a second, half a second is 30 frames, which with the 30 stepped before makes
    // 60.
    EXPECT_EQ(d.Execute("wait 0.5"), "ok");
    EXPECT_EQ(frame(), 60);
    EXPECT_EQ(d.Execute("wait 0.01"), "ok");  // rounds to one frame
    // Zero is a valid step count that runs nothing: 0.01 s is 0.6 of a frame, rounded to one, so
    // the total is 60 + 1 + 0 = 61.
    EXPECT_EQ(d.Execute("step 0"), "ok");
    EXPECT_EQ(frame(), 61);
    // Input commands deliver their events with one frame.
    for (const char* line : {"tap", "tap 10 20", "key back"})
        EXPECT_EQ(d.Execute(line), "ok");
    EXPECT_EQ(frame(), 64);
    // Three input commands bring 61 frames to 64, and unscaled time has advanced by exactly a
    // sixtieth of a second for each.
    EXPECT_FLOAT_EQ(float(Time::unscaledTime), 64.0f / 60);
}

TEST(DriverTest, ClockCommandsMoveTheLocalClock) {
    Application app(Headless());
    Driver& d = app.driver();
    auto clock = [&] { return nlohmann::json::parse(d.Execute("state"))["clock"]; };
    EXPECT_EQ(d.Execute("clock set 2027-02-28 23:00"), "ok");
    EXPECT_EQ(clock(), "2027-02-28T23:00:00");
    // 2027 is not a leap year, so one day after 28 February is 1 March; going back 25 hours from
    // there crosses the month boundary again.
    EXPECT_EQ(d.Execute("clock +1d"), "ok");
    EXPECT_EQ(clock(), "2027-03-01T23:00:00");
    EXPECT_EQ(d.Execute("clock -25h"), "ok");
    EXPECT_EQ(clock(), "2027-02-28T22:00:00");
    // The clock runs with game time.
    EXPECT_EQ(d.Execute("wait 60"), "ok");
    EXPECT_EQ(clock(), "2027-02-28T22:01:00");
}

TEST(DriverTest, PausedApplicationRunsNoFrames) {
    Application app(Headless());
    Driver& d = app.driver();
    EXPECT_EQ(d.Execute("pause"), "ok");
    // Each of these would need a frame to run, so they are refused outright and not queued: after
    // resuming, one step gives frame 1, not more.
    for (const char* line : {"step 1", "wait 1", "tap", "key back"})
        EXPECT_EQ(d.Execute(line), "error: the application is paused (resume first)") << line;
    EXPECT_EQ(app.frame(), 0);
    EXPECT_EQ(d.Execute("resume"), "ok");
    EXPECT_EQ(d.Execute("step 1"), "ok");
    EXPECT_EQ(app.frame(), 1);
}

// A run that draws on the generator every frame and reports it, so the seed shows in the answers.
std::string RunOnce(uint64_t seed, const std::string& script) {
    Options o = Headless();
    o.seed = seed;
    Application app(o);
    std::vector<std::string> log;
    Probe* p = AddProbe(app, log);
    int sum = 0;
    p->onUpdate = [&] { sum += Random::Range(0, 1000); };
    app.driver().AddStateProvider([&](nlohmann::ordered_json& s) { s["sum"] = sum; });
    std::istringstream in(script);
    std::ostringstream out;
    // The script contains an unknown command and still returns 0, so a failed command is reported
    // in the output and does not fail the run.
    EXPECT_EQ(app.RunScript(in, out), 0);
    return out.str();
}

TEST(DriverTest, TheSameSeedClockScreenAndCommandsGiveTheSameAnswers) {
    // Nine answers are due: step, state, wait, tap, clock, state, bogus, state and quit. The
    // comment and the blank line give none, and the step after quit is never read.
    const std::string script =
        "step 30\nstate\n# a comment\n\nwait 0.5\ntap\nclock +1d\nstate\nbogus\nstate\nquit\nstep "
        "5\n";
    std::string first = RunOnce(7, script);
    EXPECT_EQ(first, RunOnce(7, script));
    // The seed reaches the output only through the probe's sum, so a different seed must change
    // the state answers.
    EXPECT_NE(first, RunOnce(8, script));
    // One answer per command up to quit; nothing is read after it.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 9);
    EXPECT_NE(first.find("error: unknown command 'bogus'"), std::string::npos);
}

}  // namespace
