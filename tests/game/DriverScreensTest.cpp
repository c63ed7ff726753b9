// The tester's view of the screens through the driver: `ui`, `record`, a path `click`, `swipe`.
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using Json = nlohmann::ordered_json;

class DriverScreens : public Driven {};

// The canvas of that name in a `ui` answer, or null.
const Json* Screen(const Json& ui, const std::string& name) {
    for (const Json& s : ui["screens"])
        if (s["screen"] == name) return &s;
    return nullptr;
}

TEST_F(DriverScreens, UiListsTheHomeAndAPathClickStartsFromIt) {
    Json ui = Json::parse(Run("ui"));
    const Json* home = Screen(ui, "UiHome");
    ASSERT_NE(home, nullptr) << ui.dump();
    bool hasStart = false;
    for (const Json& b : (*home)["buttons"])
        hasStart |= b["name"] == "ButtonStart" &&
                    b["path"].get<std::string>().ends_with("UiHome/ButtonStart");
    EXPECT_TRUE(hasStart) << home->dump();
    EXPECT_FALSE((*home)["texts"].empty());

    EXPECT_EQ(Run("click NoSuchScreen/ButtonStart"), "error: no button NoSuchScreen/ButtonStart");
    // A button of a screen the home has not built yet is hidden, as any closed screen's is.
    EXPECT_EQ(Run("click UiEndGame/Main/ButtonHome"), "error: UiEndGame/Main/ButtonHome is hidden");
    EXPECT_EQ(Run("ui extra"), "error: usage: ui");
    EXPECT_EQ(Run("swipe 0 0 10"), "error: usage: swipe X1 Y1 X2 Y2 SECONDS");
    EXPECT_EQ(Run("swipe 0 0 2000 0 0.2"), "error: a point is outside the 1080x1920 screen");
    const int64_t before = State()["frame"];
    EXPECT_EQ(Run("swipe 100 1500 900 1500 0.5"), "ok");
    EXPECT_EQ(State()["frame"].get<int64_t>() - before, 32);  // press, 30 moves, release
    EXPECT_EQ(Run("click UiHome/ButtonStart"), "ok");
}

TEST_F(DriverScreens, RecordAnswersTheWholeRecordAndTheOtherKeysOfTheStore) {
    record().Coin = 931;
    eng::Preferences::Current().SetInt("Vibration", 0);
    Json r = Json::parse(Run("record"));
    EXPECT_EQ(r["Coin"], 931);
    EXPECT_TRUE(r.contains("levelDatas"));
    EXPECT_EQ(r["prefs"]["Vibration"], 0);
    EXPECT_FALSE(r["prefs"].contains("DataPlayer"));
    EXPECT_EQ(Run("record now"), "error: usage: record");
}

}  // namespace
