// A fresh record walked through its first level by the tutorial, as a tester sees it through
// `ui`: each hint panel at its moment, the hand tapping the button it names, and no panel once
// the tutorial is complete.
#include <set>
#include <string>

#include "FightFixture.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/screens/menu/Hand.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiController.h"
#include "game/screens/menu/UiTutorial.h"

namespace {

using Json = nlohmann::ordered_json;

// The tutorial panels with a text on screen, by the panel's name.
std::set<std::string> Panels(const Json& ui) {
    std::set<std::string> out;
    for (const Json& s : ui["screens"]) {
        if (s["screen"] != "UiTutorial") continue;
        for (const Json& t : s["texts"]) {
            std::string path = t["path"];
            size_t at = path.find("UiTutorial/");
            if (at == std::string::npos) continue;
            std::string rest = path.substr(at + 11);
            out.insert(rest.substr(0, rest.find('/')));
        }
    }
    return out;
}

class TutorialWalk : public fighttest::Driven,
                     public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    TutorialWalk() : Driven(GetParam().first, GetParam().second) { pastTutorial = false; }
    std::set<std::string> Shown() { return Panels(Json::parse(Run("ui"))); }
    bool WaitForPanel(const std::string& panel, float seconds = 10) {
        return WaitFor([&](const Json&) { return Shown() == std::set<std::string>{panel}; },
                       seconds);
    }
    game::UiTutorial& tutorial() { return *game::UiController::Instance->UiTutorial; }
};

// Where a hand's finger rests when it taps: its post1, over the centre of the button it names.
void ExpectTapsAt(game::Hand& hand, const std::string& button, eng::Scene& scene) {
    eng::GameObject* target = scene.Find(button);
    ASSERT_NE(target, nullptr) << button;
    auto& rt = static_cast<eng::RectTransform&>(target->transform());
    eng::Vec2 centre = eng::UiLayout::ScreenToUiWorld(eng::UiLayout::ScreenBounds(rt).center());
    eng::Vec3 tap = hand.post1->position();
    EXPECT_NEAR(tap.x, centre.x, 1) << button;
    EXPECT_NEAR(tap.y, centre.y, 1) << button;
    // 0.2 s fade-in and 0.5 s move: the hand is on the button for its tap.
    EXPECT_NEAR(hand.handtf->position().x, centre.x, 1);
    EXPECT_NEAR(hand.handtf->position().y, centre.y, 1);
}

TEST_P(TutorialWalk, EachPanelAtItsMomentThenNoneOnceComplete) {
    // Home arrival: step 1 points at the play button; the back key is ignored.
    ASSERT_TRUE(WaitForPanel("Tutorial1"));
    tutorial().hand1->Animation();  // from the start of a cycle, to time the tap
    app.RunFrames(int(0.72f * 60));
    ExpectTapsAt(*tutorial().hand1, "UiController/UiHome/ButtonStart", app.scene());
    Run("key back");
    EXPECT_TRUE(State()["stack"].empty());

    // The play button opens the map with level 1 picked: step 2 points at the map's play
    // button; the HUD: step 3.
    ASSERT_EQ(Run("click UiHome/ButtonStart"), "ok");
    ASSERT_TRUE(WaitForPanel("Tutorial2"));
    tutorial().hand2->Animation();
    app.RunFrames(int(0.72f * 60));
    ExpectTapsAt(*tutorial().hand2, "UiController/UiMap/ButtonSelectMap", app.scene());
    ASSERT_EQ(Run("click UiMap/ButtonSelectMap"), "ok");
    ASSERT_TRUE(WaitForPanel("Tutorial3"));
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"].is_object() && s["grounds"] == 1; }));
    Run("wait 1.5");
    ASSERT_EQ(Run("tap"), "ok");
    EXPECT_TRUE(Shown().empty());

    // The first tutorial aim: step 4; its shot ends it. The second ground's aim: step 7.
    for (const char* panel : {"Tutorial4", "Tutorial7"}) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(WaitForPanel(panel, 15));
        ASSERT_TRUE(WaitForAim());
        // The tutorial turns the gun onto the head (0.5 s) and holds it: the player taps.
        Run("wait 0.6");
        ASSERT_EQ(Run("tap"), "ok");
        app.RunFrames(2);
        EXPECT_TRUE(Shown().empty());
    }
    ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["GameState"] == "EndGame"; }, 20));

    // The level's reward: step 5 points at its unlock button, step 6 at its close, whose press
    // completes the tutorial.
    ASSERT_TRUE(WaitForPanel("tutorial5"));
    app.RunFrames(30);
    tutorial().hand5->Animation();
    app.RunFrames(int(0.72f * 60));
    ExpectTapsAt(*tutorial().hand5, "UiController/UiLevelUnlock/ButtonUnlock", app.scene());
    ASSERT_EQ(Run("click UiLevelUnlock/ButtonUnlock"), "ok");
    ASSERT_TRUE(WaitForPanel("Tutorial6"));
    EXPECT_FALSE(State()["record"]["TutorialCOmplete"]);
    ASSERT_EQ(Run("click UiLevelUnlock/ButonClose"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["record"]["TutorialCOmplete"] == true; }, 6));
    EXPECT_EQ(State()["record"]["CurrentPlayer"], "STUDENT");

    // From now on no panel shows, at home or in a run, and the back key closes a screen.
    ASSERT_EQ(LeaveEndGame(), "ok");
    ASSERT_TRUE(WaitFor([&](const Json& s) { return s["GameState"] == "Idle"; }, 5));
    app.RunFrames(90);
    EXPECT_TRUE(Shown().empty());
    // The first home arrival past the tutorial is greeted by the daily reward: closed by the
    // back key, which works now.
    for (int i = 0; i < 3 && !State()["stack"].empty(); ++i) {
        Run("key back");
        app.RunFrames(60);
    }
    game::UiController::Instance->UiSetting->Onshow();
    app.RunFrames(30);
    ASSERT_EQ(State()["stack"].size(), 1u);
    Run("key back");
    app.RunFrames(30);
    EXPECT_TRUE(State()["stack"].empty());
    ASSERT_EQ(Run("start level 1"), "ok");
    app.RunFrames(120);
    EXPECT_EQ(State()["GameState"], "Running");
    EXPECT_TRUE(Shown().empty());
}

// A quick player presses play while the home is still fading in: the map's hint is the only
// one, also after the fade ends (the home's own arrival no longer happens over the map).
class QuickPlayer : public TutorialWalk {
  protected:
    QuickPlayer() { homeFrames = 2; }
};

TEST_P(QuickPlayer, PlayPressedDuringTheHomeFadeLeavesOnlyTheMapHint) {
    ASSERT_EQ(Run("click UiHome/ButtonStart"), "ok");
    ASSERT_TRUE(WaitForPanel("Tutorial2"));
    app.RunFrames(60);
    EXPECT_EQ(Shown(), std::set<std::string>{"Tutorial2"});
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialWalk,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2340}));
INSTANTIATE_TEST_SUITE_P(Screens, QuickPlayer, ::testing::Values(std::pair{1080, 1920}));

}  // namespace
