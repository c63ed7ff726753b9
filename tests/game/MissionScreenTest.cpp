// The mission screen: the rows' active steps, claims, the finished row and the home badge.
#include <string>

#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MissionController.h"
#include "game/data/SaveFormat.h"
#include "game/screens/menu/NotificationEffect.h"
#include "game/screens/rewards/MissionProcess.h"
#include "tests/game/RewardsFixture.h"

namespace {

using game::MisiionState;

// Tests prepare progress in the live record or through MissionController, open the screen and
// press its buttons. Expected targets and rewards are read from the default table, so the checks
// follow that table when its numbers change. Missions and steps are indexed from 0 here.
class MissionScreen : public rewardstest::Home {
  protected:
    game::MissionProcess& row(int m) { return *missions().ListMissionProcess[size_t(m)]; }
    std::string Button(int m) { return row(m).TextButtonGet->text; }
    // Returns a reference into the live record, so writing through it changes what the screen and
    // the counters see.
    std::vector<game::MissionProgess>& steps(int m) {
        return record().Mission[size_t(m)].MissonProgess;
    }
    int Target(int m, int k) {
        return game::DataManager::Instance->PlayerData->DataDefault.Mission[size_t(m)]
            .MissionDefault[size_t(k)]
            .TotalToComplete;
    }
    int Reward(int m, int k) {
        return game::DataManager::Instance->PlayerData->DataDefault.Mission[size_t(m)]
            .MissionDefault[size_t(k)]
            .CoinReward;
    }
    // Button paths count missions from 1: Claim(0) presses Mission1/ButtonGet.
    void Claim(int m) { Click("Mission" + std::to_string(m + 1) + "/ButtonGet"); }
};

TEST_F(MissionScreen, AGamesCountersReachTheActiveStepsAndTheRowsSlideIn) {
    // Mission 0 gets exactly its target and becomes claimable; mission 1 gets 2 and stays
    // unfinished, which covers both button states in one opening.
    game::MissionController::Instance->SaveMission(Target(0, 0), 2, 0, 0, 0, 1);
    Open(missions());
    for (auto& rec : missions().ListRecContent)
        EXPECT_EQ(rec->anchoredPosition.x, 0);
    EXPECT_TRUE(missions().ButtonBack->gameObject().activeSelf());
    EXPECT_EQ(Button(0), "领取");
    EXPECT_EQ(row(0).ImageButtonGet->sprite, missions().ButtonGetOn);
    EXPECT_EQ(Button(1), "未完成");
    // The bar shows progress divided by target; with the 5 headshots named in the description, 2
    // gives 0.4.
    EXPECT_FLOAT_EQ(row(1).ImageFill->fillAmount(), 2.0f / float(Target(1, 0)));
    EXPECT_EQ(row(1).TextTitle->text, "爆头专家");
    EXPECT_EQ(row(1).TextDes->text, "累计爆头 5 次，可获得 60 金币");
    Shot("missions_claimable");

    // Every opening slides all rows in again.
    Click("ButtonBack");
    Wait(1);
    EXPECT_FALSE(missions().shown());
    Open(missions());
    for (auto& rec : missions().ListRecContent)
        EXPECT_EQ(rec->anchoredPosition.x, 0);
}

TEST_F(MissionScreen, AClaimPaysTheStepAndTheNextStartsFromItsOwnProgress) {
    // Progress is 20 past the target so that a surplus exists, and the next step can be seen to
    // start at 0 without it.
    steps(0)[0].Progess = Target(0, 0) + 20;
    Open(missions());
    int coins = record().Coin;
    Claim(0);
    Wait(0.5f);
    EXPECT_EQ(record().Coin, coins + Reward(0, 0));
    EXPECT_EQ(Tip(), "获得 " + std::to_string(Reward(0, 0)) + " 金币");
    EXPECT_EQ(steps(0)[0].State, MisiionState::Complete);
    EXPECT_EQ(steps(0)[1].State, MisiionState::Running);
    EXPECT_EQ(steps(0)[1].Progess, 0) << "the surplus is not carried over";
    EXPECT_EQ(Button(0), "未完成");
    EXPECT_FLOAT_EQ(row(0).ImageFill->fillAmount(), 0);

    // Pressed again before the new target: nothing paid, the tip says why.
    Wait(2.5f);
    Claim(0);
    Wait(0.5f);
    EXPECT_EQ(Tip(), "任务未完成");
    EXPECT_EQ(record().Coin, coins + Reward(0, 0));

    // The claim reaches the store with the next save.
    ASSERT_EQ(Run("pause"), "ok");
    EXPECT_EQ(Run("resume"), "ok");
    game::PlayerDataContain stored;
    std::string error;
    // Decodes the stored text into a separate record, so the checks below do not depend on the
    // live one alone.
    ASSERT_TRUE(
        game::DecodeRecord(eng::Preferences::Current().GetString("DataPlayer"), stored, error));
    EXPECT_EQ(stored.Coin, record().Coin);
    EXPECT_EQ(stored.Mission[0].MissonProgess[0].State, MisiionState::Complete);
}

TEST_F(MissionScreen, TheLastClaimedStepFinishesTheMissionForGood) {
    auto& chain = steps(3);
    // Stops one short of the end so the last step keeps its own state; comparing k + 1 avoids
    // subtracting from an unsigned size.
    for (size_t k = 0; k + 1 < chain.size(); ++k)
        chain[k].State = MisiionState::Complete;
    chain.back().State = MisiionState::Running;
    // Exactly at the target, so this one claim completes the chain.
    chain.back().Progess = Target(3, int(chain.size()) - 1);
    Open(missions());
    Claim(3);
    Wait(2.5f);
    EXPECT_EQ(row(3).TextDes->text, "全部 首领猎人 已完成");
    EXPECT_EQ(Button(3), "完成");
    // Mission 3 is the one this counter feeds. With its steps complete there is no active step
    // left, so the 5 must not be added.
    game::MissionController::Instance->KillBossMission(5);
    EXPECT_EQ(chain.back().Progess, Target(3, int(chain.size()) - 1));
    // A press on the finished row still answers, but with a different tip from the one for an
    // unfinished step.
    Claim(3);
    Wait(0.5f);
    EXPECT_EQ(Tip(), "任务已完成");
}

TEST_F(MissionScreen, TheHomeBadgeLightsExactlyWhenAnActiveStepIsAtItsTarget) {
    // Raises the event before reading, because writing progress straight into the record does not
    // by itself refresh the badge.
    auto badge = [this] {
        ui().EventNotiCationMission();
        return ui().NotificationMission->gameObject().activeSelf();
    };
    EXPECT_FALSE(badge());
    // One below the target keeps the badge dark and the target itself lights it, which pins the
    // comparison to "at least".
    steps(5)[0].Progess = Target(5, 0) - 1;
    EXPECT_FALSE(badge());
    steps(5)[0].Progess = Target(5, 0);
    EXPECT_TRUE(badge());

    // Claimed from the home's own button, and back home: the badge goes out.
    Click("ButtonMission");
    Wait(1.5f);
    ASSERT_TRUE(missions().shown());
    Claim(5);
    Wait(0.5f);
    Click("ButtonBack");
    Wait(1);
    EXPECT_FALSE(missions().shown());
    // Read without the lambda on purpose: the event is not raised here, so claiming and going back
    // must have refreshed the badge.
    EXPECT_FALSE(ui().NotificationMission->gameObject().activeSelf());
}

}  // namespace
