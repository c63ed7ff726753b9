// Hostile input to the driver of a running game: each line answers one short line, an error or
// a true `ok`, and the session goes on as if nothing had happened.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Driver.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;

class DriverHostile : public Driven {};

TEST_F(DriverHostile, EachLineAnswersOneShortLineAndTheSessionStaysUsable) {
    const std::string huge(eng::Driver::kMaxLineLength + 10, 'x');
    const std::string longWord(eng::Driver::kMaxLineLength - 100, 'y');
    struct Case {
        std::string line, answer;  // the whole answer, or its start when `prefix`
        bool prefix = false;
    };
    const Case cases[] = {
        // Huge waits are refused before they turn into frame counts.
        {"wait 1e308", "error: SECONDS must be from 0 to 16666"},
        {"wait 1e17", "error: SECONDS must be from 0 to 16666"},
        {"step 99999999999999999999", "error: usage: step N"},
        {huge, "error: the line is longer than 65536 bytes"},
        {"key " + longWord, "error: unknown key 'yyyy", true},
        // A result code that is not UTF-8 is taken; `state` shows it replaced, below.
        {"sdk result \xff\xfe", "ok"},
        {"screenshot /dev/full", "error: cannot write /dev/full", true},
        {"screenshot /no/such/folder/x.png", "error: cannot write", true},
        {"pause", "ok"},
        {"start level 1", "error: the application is paused (resume first)"},
        {"shoot head", "error: the application is paused (resume first)"},
        {"resume", "ok"},
    };
    for (const Case& c : cases) {
        std::string answer = Run(c.line);
        SCOPED_TRACE(c.line.substr(0, 60));
        if (c.prefix)
            EXPECT_EQ(answer.rfind(c.answer, 0), 0u) << answer.substr(0, 200);
        else
            EXPECT_EQ(answer, c.answer);
        EXPECT_LE(answer.size(), eng::Driver::kMaxErrorLength + 3);
        EXPECT_EQ(answer.find('\n'), std::string::npos);
        Json state = Json::parse(Run("state"));  // throws, failing the test, if not JSON
        EXPECT_EQ(state["paused"],
                  c.line == "pause" || c.line.rfind("start", 0) == 0 || c.line == "shoot head");
    }
    EXPECT_FALSE(std::filesystem::exists("/no/such/folder/x.png"));
    int64_t frame = State()["frame"];
    EXPECT_EQ(Run("step 3"), "ok");
    EXPECT_EQ(State()["frame"], frame + 3);
    EXPECT_EQ(Run("start level 1"), "ok");
}

TEST(DriverLines, AHugeLineIsCutWhileReadAndTheNextLineIsWhole) {
    std::string text(1 << 20, 'z');
    text += "\nstep 1\nlast";
    std::istringstream in(text);
    std::string line;
    ASSERT_TRUE(eng::Driver::ReadLine(in, line));
    EXPECT_EQ(line.size(), eng::Driver::kMaxLineLength + 1);
    ASSERT_TRUE(eng::Driver::ReadLine(in, line));
    EXPECT_EQ(line, "step 1");
    ASSERT_TRUE(eng::Driver::ReadLine(in, line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(eng::Driver::ReadLine(in, line));
}

}  // namespace
