// The seven mission counters.
#include "DataFixture.h"
#include "game/data/MissionController.h"
#include "game/data/SaveFormat.h"

namespace {
using namespace game;

// Runs the counters on a small hand-made mission table. Progress reads the live record and Saved
// decodes what reached the store, while the flush count tells how many saves a call made.
class MissionTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The data manager comes first: the table below is written into its record, and the
        // counters add to that record.
        dm = StartedDataManager();
        // Seven missions of three steps; the first step of each is active.
        dm->Data().Mission.assign(7, MissionData{"m",
                                                 {{"s0", MisiionState::Running, 0},
                                                  {"s1", MisiionState::None, 0},
                                                  {"s2", MisiionState::None, 0}}});
        missions = scene.CreateObject("Missions")->AddComponent<MissionController>();
    }
    int Progress(int m, int k) { return dm->Data().Mission[m].MissonProgess[k].Progess; }
    PlayerDataContain Saved() {
        PlayerDataContain r;
        std::string error;
        EXPECT_TRUE(DecodeRecord(prefs.GetString("DataPlayer"), r, error)) << error;
        return r;
    }
    DataManager* dm = nullptr;
    MissionController* missions = nullptr;
};

TEST_F(MissionTest, EndOfGameCountersGoToTheirMissionsAndEachSaves) {
    // Counts are compared with this starting value, since set-up may already have flushed.
    int flushes = prefs.flushCount();
    missions->SaveMission(40, 3, 5, 1, 6, 1);
    // Six counters, six separate saves; they are not gathered into one.
    EXPECT_EQ(prefs.flushCount(), flushes + 6);
    // The first four arguments go to missions 0 to 3 and the last two to 5 and 6, so mission 4
    // stays 0 until LevelMission.
    const int expected[7] = {40, 3, 5, 1, 0, 6, 1};  // mission 4 counts levels won
    for (int m = 0; m < 7; ++m)
        EXPECT_EQ(Progress(m, 0), expected[m]) << m;
    EXPECT_EQ(Saved().Mission, dm->Data().Mission);

    missions->LevelMission();
    EXPECT_EQ(Progress(4, 0), 1);
    EXPECT_EQ(prefs.flushCount(), flushes + 7);

    missions->BulletMission(0);  // nothing to add, still a save
    EXPECT_EQ(prefs.flushCount(), flushes + 8);
}

TEST_F(MissionTest, ProgressGoesToTheFirstActiveStepOnly) {
    auto& steps = dm->Data().Mission[1].MissonProgess;
    steps[0] = {"s0", MisiionState::Complete, 100};
    steps[1] = {"s1", MisiionState::None, 0};
    // Step 1 is None and must be passed over like the completed step 0, so the 4 lands on step 2.
    steps[2] = {"s2", MisiionState::Running, 0};
    missions->HeadShootMission(4);
    EXPECT_EQ(Progress(1, 0), 100);
    EXPECT_EQ(Progress(1, 2), 4);

    // A step waiting for its reward is still the active one, and keeps counting past its target.
    steps[1].State = MisiionState::WaitingReward;
    // Step 1 now comes before the running step 2 and takes the whole 140.
    missions->HeadShootMission(140);
    EXPECT_EQ(Progress(1, 1), 140);
    EXPECT_EQ(Progress(1, 2), 4);
}

TEST_F(MissionTest, AllStepsClaimedCollectsNothingAndSavesNothing) {
    for (auto& step : dm->Data().Mission[3].MissonProgess)
        step.State = MisiionState::Complete;
    // With no active step there is no save, unlike adding 0 to an active one.
    int flushes = prefs.flushCount();
    missions->KillBossMission(2);
    EXPECT_EQ(prefs.flushCount(), flushes);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Progress(3, k), 0);
}

TEST_F(MissionTest, AMissingMissionIsIgnored) {
    dm->Data().Mission.resize(2);  // an old save with fewer missions
    int flushes = prefs.flushCount();
    // Missions 0 and 1 take their 1 and save; the other four counters and LevelMission find no
    // mission, hence two flushes.
    missions->SaveMission(1, 1, 1, 1, 1, 1);
    missions->LevelMission();
    EXPECT_EQ(Progress(0, 0), 1);
    EXPECT_EQ(Progress(1, 0), 1);
    EXPECT_EQ(prefs.flushCount(), flushes + 2);
}

}  // namespace
