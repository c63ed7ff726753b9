// The revival offer driven as a player meets it: a death with a video on offer, the video's
// result deciding, the decline button, and results that come too late.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/screens/ingame/UiRevival.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;
using Json = Driven::Json;

bool Shows(const Json& s, const std::string& screen) {
    const Json& screens = s["screens"];
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

class Revival : public Driven {
  protected:
    game::UiRevival& offer() {
        return *dynamic_cast<game::UiRevival*>(game::UiController::Instance->UiRevival.get());
    }
    // Starts a level and misses until the offer is up.
    void DieIntoTheOffer() {
        ASSERT_TRUE(Begin());
        hero().Gun->TotalBullet = 1;
        ASSERT_EQ(Run("shoot miss"), "ok miss");
        ASSERT_TRUE(WaitFor([](const Json& s) { return Shows(s, "UiRevival"); }, 15));
    }
    // Waits for the countdown to show `text`.
    bool CountShows(const std::string& text) {
        return WaitFor([&](const Json&) { return offer().TimeCount == std::stoi(text); }, 10);
    }
    void Videos(const std::string& code, float seconds = 0.3f) {
        ASSERT_EQ(Run("sdk result " + code), "ok");
        game::DeskSdkClient::Current()->settings.videoSeconds = seconds;
    }
    bool Revived() {
        return WaitFor(
            [](const Json& s) {
                return s["GameState"] == "Running" && s["hero"]["DieState"] == "None" &&
                       !Shows(s, "UiRevival");
            },
            3);
    }
    // The run has ended for good: the offer is gone, the hero is still down and the end screen
    // (or the gun suggestion) has taken over.
    bool EndedForGood() {
        return WaitFor(
            [](const Json& s) {
                return !Shows(s, "UiRevival") && s["GameState"] == "EndGame" &&
                       (Shows(s, "UiEndGame") || Shows(s, "UiNotEnoughtBullet"));
            },
            10);
    }
};

TEST_F(Revival, AWatchedVideoRevivesTheHeroOnHisGroundWithFullHealthAndTheRunGoesOn) {
    DieIntoTheOffer();
    Videos("1");
    ASSERT_EQ(Run("click ButtonRevival"), "ok");
    ASSERT_TRUE(Revived()) << State().dump();
    Json s = State();
    EXPECT_EQ(s["hero"]["Hp"], 100);
    EXPECT_FALSE(game::UiController::Instance->OnFading);
    ASSERT_TRUE(WaitForAim()) << "the run goes on";
    ASSERT_TRUE(play().GroundPlayer);
    EXPECT_EQ(hero().transform().parent(), &play().GroundPlayer->transform())
        << "standing on his ground";

    // A second death in the same run goes straight on, without an offer.
    hero().Gun->TotalBullet = 1;
    ASSERT_EQ(Run("shoot miss"), "ok miss");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["hero"]["DieState"] == "Died"; }, 15));
    app.RunFrames(120);
    EXPECT_FALSE(Shows(State(), "UiRevival"));
    EXPECT_EQ(State()["GameState"], "EndGame");
}

TEST_F(Revival, AnUnwatchedVideoOrNoVideoGrantsNothingAndTheCountGoesOn) {
    DieIntoTheOffer();
    Videos("0");
    ASSERT_EQ(Run("click ButtonRevival"), "ok");
    app.RunFrames(40);
    EXPECT_TRUE(Shows(State(), "UiRevival"));
    EXPECT_EQ(State()["GameState"], "EndGame");

    ASSERT_EQ(Run("sdk video off"), "ok");
    ASSERT_EQ(Run("click ButtonRevival"), "ok");
    EXPECT_TRUE(WaitFor([](const Json& s) { return s["tip"] == "暂无广告"; }, 1));
    int left = offer().TimeCount;
    ASSERT_TRUE(CountShows(std::to_string(left - 1)));
    EXPECT_TRUE(EndedForGood()) << "the count runs out into the end of the run";
    EXPECT_FALSE(offer().Revivaled);
}

TEST_F(Revival, DeclineAppearsOnTheThirdTickAndLeadsOnOnce) {
    AdsOn();
    DieIntoTheOffer();
    using Notes = std::vector<std::string>;
    EXPECT_EQ(LastAdNotes(2), (Notes{"big native", "interstitial"}));
    CloseAds();
    ASSERT_TRUE(CountShows("5"));
    EXPECT_NE(Run("click ButtonNoThanks"), "ok") << "not before the third tick";
    ASSERT_TRUE(CountShows("4"));
    ASSERT_EQ(Run("click ButtonNoThanks"), "ok");
    EXPECT_TRUE(EndedForGood());
    EXPECT_EQ(LastAdNotes(1), Notes{"banner 0"});
}

TEST_F(Revival, AResultAfterTheCountRanOutRevivesAtMostOnceAndNeverAfterTheClose) {
    // Watched in the second between the last bullet and the automatic close: one revival.
    DieIntoTheOffer();
    ASSERT_TRUE(CountShows("1"));
    Videos("1", 1.2f);
    ASSERT_EQ(Run("click ButtonRevival"), "ok");
    ASSERT_TRUE(Revived()) << State().dump();
    // The automatic close that was still pending must not bring him back a second time: a
    // revival puts him back at his landing point.
    ASSERT_TRUE(WaitForAim());
    float x = State()["hero"]["x"];
    app.RunFrames(150);
    EXPECT_EQ(State()["hero"]["x"], x);
    EXPECT_EQ(State()["GameState"], "Running");

    // Next run: the video ends only once the close has begun: the run ends, no revival.
    ASSERT_EQ(Run("click HomeUiButton"), "ok");
    ASSERT_TRUE(WaitFor([](const Json& s) { return s["GameState"] == "Idle"; }, 3));
    DieIntoTheOffer();
    ASSERT_TRUE(CountShows("0"));
    Videos("1", 2.5f);
    ASSERT_EQ(Run("click ButtonRevival"), "ok");
    EXPECT_TRUE(EndedForGood());
    app.RunFrames(120);
    EXPECT_EQ(State()["GameState"], "EndGame");
    EXPECT_FALSE(offer().Revivaled);
}

}  // namespace
