// The support-the-developer screen around a rewarded video and an interstitial.
#include <string>

#include <gtest/gtest.h>

#include "engine/object/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"
#include "game/platform/AdsController.h"
#include "game/screens/menu/UiAds.h"
#include "game/screens/menu/UiController.h"
#include "tests/game/FightFixture.h"

namespace {

using fighttest::Driven;

// Both helpers look their object up on each call and dereference it unchecked, so the game scene
// must be loaded first.
class SupportScreen : public Driven {
  protected:
    game::UiAds& screen() { return *app.scene().FindByName("UiAds")->GetComponent<game::UiAds>(); }
    game::AdsController& ads() { return *game::GameManager::Instance->AdsController; }
};

// Plays a refused video and then a watched one. The reward target is set once at the top and is
// not set again for the second opening, so it has to survive the refusal.
TEST_F(SupportScreen, AWatchedVideoComesBackToTheScreenThenGrantsItsTypeOnce) {
    int grants = 0;
    ads().SetRewardTarget(game::AdType::Mission, [&] { ++grants; });
    screen().OpenReward(game::AdType::Mission);
    app.RunFrames(30);
    ASSERT_TRUE(screen().shown());
    EXPECT_EQ(screen().TextDes->text,
              " Thank you for supporting the developer.Watch the video to double the reward."
              "Click on the ad when finishedLet support the development team");
    EXPECT_NE(Run("click ButtonRate"), "ok") << "no rating in reward mode";

    // The SDK's answer is chosen before the click that starts the video. Result 0 closes the
    // screen without a grant, and result 1 counts as watched.
    ASSERT_EQ(Run("sdk result 0"), "ok");
    ASSERT_EQ(Run("click ButtonContinue"), "ok");
    app.RunFrames(200);
    EXPECT_FALSE(screen().shown());
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(game::UiController::Instance->OnFading);

    screen().OpenReward(game::AdType::Mission);
    app.RunFrames(30);
    ASSERT_EQ(Run("sdk result 1"), "ok");
    ASSERT_EQ(Run("click ButtonContinue"), "ok");
    // After a watched video the screen returns first, with Viewaded set and nothing granted yet;
    // the grant follows within two more seconds.
    ASSERT_TRUE(WaitFor([&](const Json&) { return screen().Viewaded && screen().shown(); }, 4));
    EXPECT_EQ(grants, 0) << "the processing runs first";
    ASSERT_TRUE(WaitFor([&](const Json&) { return grants > 0; }, 2));
    // One more second of frames, so that a second grant would be counted.
    app.RunFrames(60);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(screen().shown());
    EXPECT_FALSE(game::UiController::Instance->OnFading);
}

TEST_F(SupportScreen, InInterstitialModeContinueShowsTheInterstitial) {
    screen().OpenInterstitial();
    app.RunFrames(30);
    EXPECT_EQ(screen().TextDes->text, eng::TextTable::Get(screen().DesAdnormal));
    // rfind from position 0 tests only the start of the answer. The click may be answered in
    // another way, but not with the button being covered.
    EXPECT_EQ(Run("click ButtonRate").rfind("error: ButtonRate is covered", 0), std::string::npos);
    AdsOn();
    ASSERT_EQ(Run("click ButtonContinue"), "ok");
    app.RunFrames(30);
    EXPECT_FALSE(screen().shown());
    EXPECT_EQ(LastAdNotes(1), std::vector<std::string>{"interstitial"});
}

// A colour tag goes only when it is complete: "<color=red>" and "</color>" vanish, while the lone
// "<", the differently spelled "<colour>" and the unclosed "<color=x" stay.
TEST(SupportText, ColourTagsAreLeftOutAndOtherTextKept) {
    EXPECT_EQ(game::WithoutColorTags("<color=red>a</color> < b <colour> <color=x"),
              "a < b <colour> <color=x");
}

}  // namespace
