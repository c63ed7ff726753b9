// The screen hub the fight leans on: the back key and the screen stack, the pressable button, the
// black fade, and the endless button's level gate.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/screens/ingame/UiNotEnoughtBullet.h"
#include "game/screens/menu/UiBase.h"
#include "game/screens/menu/UiButton.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Conductor;

// The hub with an exit dialog and one more screen, past the tutorial.
class FightScreens : public ::testing::Test {
  protected:
    // The hub, the exit dialog and the fade's canvas and image are all created and linked before
    // c.Wake(), so the hub is complete by then.
    void SetUp() override {
        eng::GameObject* hub = c.Object("UiController");
        ui = hub->AddComponent<game::UiController>();
        c.play->UiController = ui;
        exit = Screen("UiExit");
        ui->UiExit = exit;
        eng::GameObject* fade = c.Object("UiFading");
        ui->CanvasFading = fade->AddComponent<eng::Canvas>();
        ui->ImageFading = fade->AddComponent<eng::Image>();
        c.Wake();
        c.record().GameSetting.TutorialCOmplete = true;
    }
    // Builds a screen that starts hidden, with its canvas disabled, and is not yet on the stack; a
    // test opens it with Onshow() or through a button.
    template <class T = game::UiBase>
    T* Screen(const std::string& name) {
        eng::GameObject* o = c.Object(name);
        auto* canvas = o->AddComponent<eng::Canvas>();
        canvas->SetEnabled(false);
        T* screen = o->AddComponent<T>();
        screen->UiCanvans = canvas;
        return screen;
    }
    // A null entry becomes "?" instead of being dereferenced, so it still counts when a test
    // compares the whole stack.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto& o : ui->CurrentUi)
            names.push_back(o ? o->name : "?");
        return names;
    }
    // ASSERT_EQ needs a function returning void, and a failure here leaves only this helper: the
    // calling test goes on.
    void Back() { ASSERT_EQ(c.app.driver().Execute("key back"), "ok"); }

    Conductor c;
    // Plain pointers to components on objects made through c, filled in by SetUp; the fixture
    // deletes neither.
    game::UiController* ui = nullptr;
    game::UiBase* exit = nullptr;
};

TEST_F(FightScreens, BackOpensTheExitDialogOnAnEmptyStackAndClosesTheTopScreen) {
    Back();
    EXPECT_TRUE(exit->shown());
    EXPECT_EQ(Stack(), std::vector<std::string>{"UiExit"});
    Back();
    EXPECT_FALSE(exit->shown());
    EXPECT_TRUE(Stack().empty());

    // With a screen on the stack the same key has something to close, so the exit dialog must not
    // open as it did at the first press.
    game::UiBase* store = Screen("UiStore");
    store->Onshow();
    Back();
    EXPECT_FALSE(store->shown());
    EXPECT_FALSE(exit->shown());  // only the top screen goes
}

TEST_F(FightScreens, BackDoesNothingDuringFadesBeforeTheTutorialOrAfterDeath) {
    // Each blocking state is set alone and undone before the next, so one condition at a time has
    // to stop the key. The stack is empty, so a press that got through would open the exit dialog.
    ui->OnFading = true;
    Back();
    ui->OnFading = false;
    c.record().GameSetting.TutorialCOmplete = false;
    Back();
    c.record().GameSetting.TutorialCOmplete = true;
    c.play->GameState = game::GameState::EndGame;
    Back();
    EXPECT_FALSE(exit->shown());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(FightScreens, AButtonFiresAtThePressOrAfterItsPunchAndIgnoresPressesMeanwhile) {
    for (bool delay : {false, true}) {
        eng::GameObject* o = c.Object(delay ? "Late" : "Early");
        // The object stays inactive until both components are on it and Delay is set, so the
        // button becomes active fully configured.
        o->SetActive(false);
        auto* button = o->AddComponent<eng::Button>();
        auto* ours = o->AddComponent<game::UiButton>();
        ours->Delay = delay;
        o->SetActive(true);
        int fired = 0;
        ours->SetUpEvent([&fired] { ++fired; });
        button->Click();
        // No frame has run since the click: without Delay the event fires inside Click() itself,
        // with it the count is still 0.
        EXPECT_EQ(fired, delay ? 0 : 1);
        button->Click();  // during the punch
        c.Frames(13);     // 0.2 s and a frame
        EXPECT_EQ(fired, 1) << (delay ? "delayed" : "at once");
        // The button accepts presses again, and its scale is back at exactly 1, so repeated
        // punches do not add up.
        EXPECT_FALSE(ours->Clicked);
        EXPECT_EQ(o->transform().localScale(), (eng::Vec3{1, 1, 1}));
    }
}

TEST_F(FightScreens, TheFadeCallsBackAtBlackAndClearsUnlessAskedToStay) {
    // The clearing pass comes first, so the second pass also starts from a clear image and a
    // disabled canvas.
    for (bool stay : {false, true}) {
        ui->ShowUiNotEnoughtBullet = stay;
        // No fade gives an alpha of -1, so a callback that never ran fails the check below.
        float alphaAtCall = -1;
        ui->EventFading([&] { alphaAtCall = ui->ImageFading->color.a; }, 0.2f);
        EXPECT_TRUE(ui->CanvasFading->enabled());
        c.Frames(13);
        EXPECT_FLOAT_EQ(alphaAtCall, 1);
        // 25 frames are about 0.42 s, more than the 0.3 s that the hold and the way back take
        // together.
        c.Frames(25);  // 0.1 s, then 0.2 s back
        EXPECT_EQ(ui->CanvasFading->enabled(), stay);
        EXPECT_FLOAT_EQ(ui->ImageFading->color.a, stay ? 1 : 0);
    }
}

TEST_F(FightScreens, TheEndlessButtonOpensAtLevelFive) {
    eng::GameObject* o = c.Object("ButtonEndless");
    o->SetActive(false);
    auto* button = o->AddComponent<eng::Button>();
    ui->ButtonEndless = o->AddComponent<game::UiButton>();
    // Without the delay the click acts at once, so the notice can be checked before any frame
    // runs.
    ui->ButtonEndless->Delay = false;
    o->SetActive(true);
    auto* notice = Screen<game::UiNotification>("UiNotification");
    ui->UiNotification = notice;
    // The button was made after SetUp had woken the hub, so the hub's handlers are attached to it
    // here.
    ui->SetupButton();

    c.record().Level = 4;
    button->Click();
    EXPECT_TRUE(notice->shown());
    EXPECT_FALSE(ui->Start);
    notice->Close();
    // Half a second lets the button's 0.2 s punch end; a press during it would be ignored and the
    // level 5 click lost.
    c.Frames(30);

    c.record().Level = 5;
    button->Click();
    // The mode is set by the click itself, while GameState turns to Running only in the course of
    // the fade, hence the 20 frames before it is read.
    EXPECT_EQ(c.play->GameMode, game::GameMode::Endless);
    EXPECT_TRUE(ui->Start);  // the run's fade is under way
    c.Frames(20);
    EXPECT_EQ(c.play->GameState, game::GameState::Running);
    EXPECT_FALSE(ui->Start);
}

}  // namespace
