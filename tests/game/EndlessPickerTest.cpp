// The endless-mode item picker: what opens it, what each kind does to the run, the new draw for
// a video, the paused shot timer, and the draw itself.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GunController.h"
#include "game/screens/ingame/ButtonItem.h"
#include "game/screens/ingame/UiEnless.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using game::IteamEndlessType;
using Kind = IteamEndlessType;
using Json = Driven::Json;

// Searches the state's list of screen names; a screen that is not up is simply not found.
bool Shows(const Json& s, const std::string& screen) {
    const Json& screens = s["screens"];
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

class EndlessPicker : public Driven {
  protected:
    game::UiEnless& picker() {
        return *dynamic_cast<game::UiEnless*>(game::UiController::Instance->UiEnless.get());
    }
    // A set drops duplicates, so a size of 3 proves that the three offers differ.
    std::set<Kind> Offers() { return {picker().ItemType1, picker().ItemType2, picker().ItemType3}; }
    // An endless run up to its first boss's death and the picker.
    void KillTheFirstBoss() {
        // Starts a run only from Idle, so a test can begin one itself and switch the ads on before
        // the boss dies.
        if (State()["GameState"] == "Idle") {
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(Begin("start endless"));
        }
        // The boss count stands at 1 during the first boss and becomes 2 with its death, so 2
        // means one boss killed.
        ASSERT_TRUE(HeadShotsUntil([](const Json& s) { return s["CountBossEndLess"] == 2; }, 20))
            << State().dump();
        ASSERT_TRUE(WaitFor([](const Json& s) { return Shows(s, "UiEnless"); }, 2));
    }
};

TEST_F(EndlessPicker, ABossKillOpensThreeKindsAndTheShotTimerWaitsUntilOneIsTaken) {
    ASSERT_TRUE(Begin("start endless"));
    AdsOn();
    KillTheFirstBoss();
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_EQ(LastAdNotes(2), (std::vector<std::string>{"banner 0", "interstitial"}));
    CloseAds();
    // The next enemy lands meanwhile and starts its shot timer, which must then wait for as
    // long as the picker is up.
    app.RunFrames(5 * 60);
    // MaxBullet serves as the countdown of the shot timer. Unchanged after four more seconds, it
    // shows the timer is held while the game state is still Running.
    int ticksLeft = State()["MaxBullet"];
    app.RunFrames(4 * 60);
    EXPECT_EQ(State()["MaxBullet"], ticksLeft);
    EXPECT_EQ(State()["GameState"], "Running");

    ASSERT_EQ(Run("click ButtonItem2"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return !Shows(s, "UiEnless"); }, 2));
    EXPECT_EQ(State()["MaxBullet"], 7) << "a full timer for the next enemy";
    app.RunFrames(60);
    EXPECT_EQ(State()["MaxBullet"], 7) << "resumed only a second after the close";
    // One second after the close the timer is still full at 7; by two and a half seconds it must
    // have begun to fall.
    app.RunFrames(90);
    EXPECT_LT(State()["MaxBullet"], 7);
}

TEST_F(EndlessPicker, EachKindAppliesItsEffectExactly) {
    ASSERT_TRUE(Begin("start endless"));
    game::GunController& gun = *hero().Gun;
    game::UiHeartBar& hud = *game::UiController::Instance->UiHeartBar;
    // Applies an offer without fighting a boss for it. OnPooling has to come first: it readies the
    // picker again, since after one offer is taken further presses do nothing.
    auto take = [&](Kind kind) {
        picker().OnPooling();
        picker().EventButtonIteam(kind);
    };
    struct Bullets {
        Kind kind;
        int from, to;
    };
    // The limit of 8 is tested before adding, not after: a double from 7 passes and ends at 9,
    // while from 8 neither kind adds anything.
    for (Bullets c : {Bullets{Kind::AddBullet, 7, 8}, Bullets{Kind::AddBullet, 8, 8},
                      Bullets{Kind::AddDoubleBullet, 7, 9}, Bullets{Kind::AddDoubleBullet, 8, 8}}) {
        gun.TotalBullet = c.from;
        take(c.kind);
        EXPECT_EQ(gun.TotalBullet, c.to) << int(c.kind) << " from " << c.from;
    }
    gun.TotalBullet = 5;
    take(Kind::AddBullet);
    // Pressed without OnPooling in between, so the bullets go from 5 to 6 and not to 7.
    picker().EventButtonIteam(Kind::AddBullet);  // a second offer pressed during the close
    EXPECT_EQ(gun.TotalBullet, 6) << "one offer per picker";
    // A step takes 0.05 off the interval, 0.3 to 0.25. At 0.08 the value is left alone instead of
    // dropping to 0.03.
    for (auto [from, to] : {std::pair{0.3f, 0.25f}, std::pair{0.08f, 0.08f}}) {
        gun.ShotSpeed = from;
        take(Kind::AddSpeedShot);
        EXPECT_NEAR(gun.ShotSpeed, to, 1e-6f);
    }
    take(Kind::MachineGun);
    EXPECT_EQ(gun.ShootType, game::ShootType::MachineGun);
    take(Kind::ShortGun);
    EXPECT_EQ(gun.ShootType, game::ShootType::ShortGun);
    // Read after the two gun kinds were taken, so the difference of 2 belongs to AddDamage alone.
    int damage = gun.Damage;
    take(Kind::AddDamage);
    EXPECT_EQ(gun.Damage, damage + 2);
    take(Kind::AddCoin);
    EXPECT_EQ(play().XCoin, 2);
    EXPECT_EQ(hud.TextXCoin->text, "X2");
    take(Kind::AddProtect);
    EXPECT_EQ(hero().CountPeotect, 1);
    EXPECT_EQ(hud.TextXProtect->text, "X1");
    // Set to 1 first so that the 0 expected below is a visible change.
    record().GameSetting.SpineProcess = 1;
    take(Kind::AddSpine);
    EXPECT_EQ(record().GameSetting.SpineProcess, 0);
}

TEST_F(EndlessPicker, AWatchedVideoDrawsAnewAndAnUnwatchedOneChangesNothing) {
    KillTheFirstBoss();
    // The condition does the clicking itself: it presses every time it is asked until the button
    // exists, so the first accepted press ends the wait.
    ASSERT_TRUE(WaitFor(
        [&](const Json&) { return Run("click ButtonRefesh") != "error: no button ButtonRefesh"; },
        2));
    ASSERT_EQ(Run("sdk result 0"), "ok");
    auto before = std::tuple{picker().ItemType1, picker().ItemType2, picker().ItemType3};
    // Two and a half seconds leave time for the video to finish and a draw to follow, so unchanged
    // offers mean that none was made.
    app.RunFrames(150);
    EXPECT_EQ(before, std::tuple(picker().ItemType1, picker().ItemType2, picker().ItemType3));

    ASSERT_EQ(Run("sdk result 1"), "ok");
    // Marks the first offer as already pressed; the new draw has to clear the mark or that button
    // would stay dead.
    picker().ListbuttonItems[0]->Onclick = true;
    ASSERT_EQ(Run("click ButtonRefesh"), "ok");
    app.RunFrames(150);
    EXPECT_NE(before, std::tuple(picker().ItemType1, picker().ItemType2, picker().ItemType3));
    EXPECT_FALSE(picker().ListbuttonItems[0]->Onclick) << "every new draw can be taken";
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_TRUE(Shows(State(), "UiEnless"));
}

// Nine kinds taken three at a time without order give 9 * 8 * 7 / 6 = 84 sets. Ten thousand draws
// are about 119 for each set, ample for every one to turn up.
TEST(EndlessDraw, TenThousandDrawsMeetAllEightyFourSetsAndNeverRepeatAKind) {
    // A fixed seed repeats the same draws on every run, so a failure can be reproduced.
    eng::Random::Seed(12);
    eng::Scene scene;
    // A bare scene is enough: the draw needs neither the app nor a run.
    auto* picker = scene.CreateObject("UiEnless")->AddComponent<game::UiEnless>();
    std::set<std::set<Kind>> seen;
    for (int i = 0; i < 10000; ++i) {
        picker->RandomItem();
        std::set<Kind> draw{picker->ItemType1, picker->ItemType2, picker->ItemType3};
        ASSERT_EQ(draw.size(), 3u) << "draw " << i;
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 84u);
}

}  // namespace
