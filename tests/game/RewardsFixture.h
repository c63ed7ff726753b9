#pragma once
// The whole game scene at home, driven like a tester would, with the daily screens at hand.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/rewards/UIDailyReward.h"
#include "game/screens/rewards/UiMission.h"
#include "game/screens/rewards/UiPackDaily.h"
#include "game/screens/rewards/UiSpinReward.h"
#include "game/screens/rewards/UiSpine.h"
#include "tests/game/FightFixture.h"

namespace rewardstest {

class Home : public fighttest::Driven {
  protected:
    Home() { greetedToday = false; }  // these tests are about the home's greeting
    game::UiController& ui() { return *game::UiController::Instance; }
    game::UIDailyReward& daily() {
        return *static_cast<game::UIDailyReward*>(ui().UIDailyReward.get());
    }
    game::UiPackDaily& packs() { return *static_cast<game::UiPackDaily*>(ui().UiPackDaily.get()); }
    game::UiSpine& spin() { return *static_cast<game::UiSpine*>(ui().UiSpine.get()); }
    game::UiSpinReward& prize() { return *spin().UiSpinReward; }
    game::UiMission& missions() { return *static_cast<game::UiMission*>(ui().UiMission.get()); }

    // Opens a screen the way its home button does and lets its entrance play out.
    void Open(game::UiBase& screen, float seconds = 1.5f) {
        screen.Onshow();
        Wait(seconds);
    }
    void OpenDaily() { Open(daily()); }
    // The home arrival's new-day check; true when it opened the daily reward.
    bool ArriveHome() {
        ui().EventUiDailyReward();
        Wait(1.5f);
        return daily().shown();
    }
    void Wait(float seconds) { ASSERT_EQ(Run("wait " + std::to_string(seconds)), "ok"); }
    void Click(const std::string& name) { ASSERT_EQ(Run("click " + name), "ok") << name; }
    // What the toast shows now, or "" when it is down.
    std::string Tip() {
        Json s = State();
        return s["tip"].is_string() ? s["tip"].get<std::string>() : "";
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("SKYSHOT_SHOTS"))
            Run("screenshot " + std::string(dir) + "/" + name + ".png");
    }
};

}  // namespace rewardstest
