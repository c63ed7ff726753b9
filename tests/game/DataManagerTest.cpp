// Start-up, loading and the operations of the data manager.
#include <climits>

#include "DataFixture.h"
#include "engine/platform/Clock.h"
#include "game/data/Base64.h"
#include "game/data/SaveFormat.h"

namespace {
using namespace game;

// Takes a data manager through start-up, loading and the changes it makes to the record.
// StartedDataManager calls CheckDataDefault, which lays a stored "DataPlayer" over a copy of the
// asset's default; after that, changes stay in memory until one of the storing operations writes
// them. Coin counts advance only when a test calls Run, so a test can look at the record before
// and after a count ends. An index outside its list leaves both record and store as they were.
TEST_F(DataTest, FirstStartWritesTheMarkerAndStartsFromAnIndependentDefault) {
    DataManager* dm = StartedDataManager();
    EXPECT_EQ(prefs.GetInt("DataDefault"), 1);
    EXPECT_EQ(prefs.flushCount(), 1);
    EXPECT_FALSE(prefs.HasKey("DataPlayer"));
    EXPECT_EQ(dm->Data(), asset->PlayerDataDefault);

    // One edit at the top level and two inside nested lists: a shallow copy would pass the first
    // check and still damage the asset shared by later starts.
    dm->Data().Coin = 1;
    dm->Data().Guns[1].GunStatus = GunStatus::Unlock;
    dm->Data().Mission[0].MissonProgess[0].Progess = 4;
    EXPECT_EQ(asset->PlayerDataDefault.Coin, 100);
    EXPECT_EQ(asset->PlayerDataDefault.Guns[1].GunStatus, GunStatus::Lock);
    EXPECT_EQ(asset->PlayerDataDefault.Mission[0].MissonProgess[0].Progess, 0);
}

TEST_F(DataTest, SecondStartWithoutASaveIsTheDefaultAgain) {
    StartedDataManager()->Data().Coin = 5;  // never saved
    // The first manager has to be gone before the next start, because Instance allows for just
    // one.
    scene.DestroyImmediate(&DataManager::Instance->gameObject());
    DataManager* second = StartedDataManager();
    EXPECT_EQ(second->Data(), asset->PlayerDataDefault);
    EXPECT_EQ(prefs.flushCount(), 1);  // the marker is written once
}

TEST_F(DataTest, StoredRecordIsLaidOverTheDefault) {
    // Its gun, player and level lists are shorter than the default's, so both the merged entries
    // and the ones left at default can be seen. Lists are matched by position.
    PlayerDataContain stored;
    stored.Coin = 1234;
    stored.Level = 2;
    stored.CurrentGun = GunType::MD35;
    stored.Chapter = {1, 2};
    stored.Guns = {{"g0", GunType::MD34, GunStatus::Unlock, {}},
                   {"g1", GunType::MD35, GunStatus::Unlock, GunLevel::Level2}};
    stored.DataPlayer = {{"p0", PlayerType::STUDENT, PlayerStatus::Unlock}};
    stored.levelDatas = {{"l1", LevelStatus::Unlock, 3}, {"l2", LevelStatus::Unlock, 0}};
    // Missions follow another rule than guns and levels: the stored list replaces the default one,
    // with no default entries added at its end.
    stored.Mission = {
        {"bullets", {{"s0", MisiionState::Complete, 9}, {"s1", MisiionState::Running, 2}}}};
    prefs.SetInt("DataDefault", 1);
    // Both keys must be in the store before the manager starts, as the record is read during
    // CheckDataDefault.
    prefs.SetString("DataPlayer", EncodeRecord(stored));

    PlayerDataContain& r = StartedDataManager()->Data();
    EXPECT_EQ(r.Coin, 1234);
    EXPECT_EQ(r.CurrentGun, GunType::MD35);
    EXPECT_EQ(r.Chapter.ChapterProcess, 2);
    ASSERT_EQ(r.Guns.size(), 3u);
    EXPECT_EQ(r.Guns[1].Level, GunLevel::Level2);
    EXPECT_EQ(r.Guns[2], asset->PlayerDataDefault.Guns[2]);  // not in the save: default state
    EXPECT_EQ(r.DataPlayer[1], asset->PlayerDataDefault.DataPlayer[1]);
    EXPECT_EQ(r.levelDatas[0].Star, 3);
    EXPECT_EQ(r.levelDatas[2], asset->PlayerDataDefault.levelDatas[2]);
    EXPECT_EQ(r.Mission, stored.Mission);  // the shorter list, whole
    // Objects missing from the save are replaced by constructed ones, as the format says.
    EXPECT_EQ(r.DailyReward, DailyReward{});
}

// A missing marker does not by itself mean a first start: the stored coins win over the default
// 100, and the marker is then written.
TEST_F(DataTest, AStoredRecordWithoutTheMarkerIsStillLoaded) {
    PlayerDataContain stored;
    stored.Coin = 77;
    prefs.SetString("DataPlayer", EncodeRecord(stored));
    EXPECT_EQ(StartedDataManager()->Data().Coin, 77);
    EXPECT_EQ(prefs.GetInt("DataDefault"), 1);
}

TEST_F(DataTest, UnreadableSaveKeepsTheDefaultIsKeptAsideAndLogged) {
    // One text for each stage of reading: Base64, UTF-8, JSON syntax, and the kind of the
    // top-level value. In the second, the byte C3 needs a continuation byte after it and 28 is not
    // one.
    const std::string cases[] = {
        "%%% not base64 %%%",
        Base64Encode("{\"Coin\":5,\"Diamond\":\"\xC3\x28\"}"),
        Base64Encode("{\"Coin\":5,"),
        Base64Encode("[{\"Coin\":5}]"),
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        // A store of its own for each case, so exactly one kept copy can be expected every time.
        eng::MemoryPreferences store;
        eng::Preferences::SetCurrent(&store);
        store.SetInt("DataDefault", 1);
        store.SetString("DataPlayer", stored);
        logged.clear();
        DataManager* dm = StartedDataManager();
        EXPECT_EQ(dm->Data(), asset->PlayerDataDefault);
        ASSERT_EQ(store.keptAside().size(), 1u);
        EXPECT_EQ(store.keptAside()[0], std::make_pair(std::string("DataPlayer"), stored));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("cannot be read"), std::string::npos) << logged[0];
        // The game runs on and its next save is a readable record.
        dm->AddCoinNormal(1);
        // Overwriting the bad text loses nothing by now, since the original has already been put
        // aside. The new record holds the default 100 coins plus 1.
        dm->SaveAllData();
        PlayerDataContain back;
        std::string error;
        EXPECT_TRUE(DecodeRecord(store.GetString("DataPlayer"), back, error)) << error;
        EXPECT_EQ(back.Coin, 101);
        // Removes the manager while its store still exists; the store goes at the end of this
        // pass.
        scene.DestroyImmediate(&dm->gameObject());
    }
    // The last case's store is already destroyed, so the current pointer must leave it before
    // anything else uses it.
    eng::Preferences::SetCurrent(&prefs);
}

TEST_F(DataTest, OnlyTheFourStoringOperationsTouchTheSave) {
    DataManager* dm = StartedDataManager();
    // A first save gives a text and a flush count to compare with, so any later write shows up in
    // one or the other.
    dm->SaveAllData();
    const std::string saved = prefs.GetString("DataPlayer");
    const int flushes = prefs.flushCount();

    // The indices are all within their lists; one outside would change nothing and so prove
    // nothing about saving.
    dm->AddCoinNormal(5);
    dm->AddCoin(5);
    dm->AddCoinRewardOffline(5);
    dm->AddCoinReward(5, 0);
    dm->AddCoinMission(5, 0, 0);
    dm->AddDiamond(1);
    dm->SaveDiamond(-1);
    dm->AddLevel();
    dm->SaveHightScore(50);
    dm->SaveCurrentGun(GunType::VIK01, 2);
    dm->SaveCurrentSkin(PlayerType::NURSE, 2);
    dm->SaveGunStatus(1);
    dm->SaveGunUpgrade(1, GunLevel::Level4);
    dm->SaveGunSpin(GunType::MD35);
    dm->SaveHero(1);
    dm->SaverateUs();
    dm->SaveDailyReward(1);
    dm->SaveResetSpine();
    dm->SaveFistTimePlay();
    dm->SaveCheckOpentGame();
    dm->SaveBulletMission();
    dm->SaveGroundMission();
    dm->SaveEnemyMission();
    dm->SaveBossMission();
    dm->ResetAllDailyMission();
    // Mission coins are paid only when their count ends, so a save made at that point would be
    // missed without this run.
    Run(1.2f);  // the count-ups finish
    EXPECT_EQ(prefs.GetString("DataPlayer"), saved);
    EXPECT_EQ(prefs.flushCount(), flushes);

    // SaveMission writes the whole record and flushes once. SaveData and SaveTimeQuit below flush
    // once each, which makes the three.
    dm->SaveMission(0, 0, 1);
    EXPECT_NE(prefs.GetString("DataPlayer"), saved);
    EXPECT_EQ(prefs.flushCount(), flushes + 1);
    dm->SaveData(asset->PlayerDataDefault, "Other");
    EXPECT_EQ(prefs.GetString("Other"), EncodeRecord(asset->PlayerDataDefault));
    eng::LocalClock::Current().Set({2026, 12, 23, 8, 30, 5});
    dm->SaveTimeQuit();
    EXPECT_EQ(prefs.GetString("TimeQuit"), "2026-12-23T08:30:05");
    EXPECT_EQ(prefs.flushCount(), flushes + 3);
}

TEST_F(DataTest, NothingIsSavedBeforeTheRecordIsLoaded) {
    DataManager* dm = NewDataManager();
    // CheckDataDefault has not run, so there is no loaded record yet. Writing at this point could
    // replace real progress with an empty one, so the call only logs.
    dm->SaveAllData();
    EXPECT_FALSE(prefs.HasKey("DataPlayer"));
    EXPECT_EQ(prefs.flushCount(), 0);
    ASSERT_EQ(logged.size(), 1u);
}

TEST_F(DataTest, CoinOperations) {
    DataManager* dm = StartedDataManager();
    std::vector<int> gameCoins;
    std::vector<float> homeCounts;
    int pulses = 0;
    // Receives the total collected through AddCoin, counted from zero, and not the balance: 0 and
    // then 3, while the record goes from 100 to 103.
    dm->OnGameCoin = [&](int total) { gameCoins.push_back(total); };
    dm->OnHomeCoinCount = [&](float v) { homeCounts.push_back(v); };
    dm->OnHomeCoinPulse = [&] { ++pulses; };

    dm->AddCoin(0);  // still pulses
    dm->AddCoin(3);
    EXPECT_EQ(gameCoins, (std::vector<int>{0, 3}));
    EXPECT_EQ(dm->Data().Coin, 103);

    dm->AddCoinRewardOffline(200);
    EXPECT_EQ(dm->Data().Coin, 303);  // at once
    EXPECT_EQ(pulses, 1);             // at once
    // 66 updates of 1/60 second, enough to take the count past its end. The balance was already
    // complete before it; only the displayed number climbs, from 103 to 303.
    Run(1.1f);
    ASSERT_FALSE(homeCounts.empty());
    EXPECT_FLOAT_EQ(homeCounts.back(), 303);
    EXPECT_GT(homeCounts.front(), 103);
    EXPECT_TRUE(std::is_sorted(homeCounts.begin(), homeCounts.end()));

    dm->AddCoinReward(10, 6);
    EXPECT_EQ(dm->Data().Coin, 313);
    EXPECT_EQ(dm->Data().DailyMission[6].State, MisiionState::Complete);

    // 313 - 400 gives -87. Adding INT_MAX to that still fits, and the second addition would
    // overflow, so the balance stops at INT_MAX.
    dm->AddCoinNormal(-400);  // callers check the balance; the record does not refuse
    EXPECT_EQ(dm->Data().Coin, -87);
    dm->AddCoinNormal(INT_MAX);
    dm->AddCoinNormal(INT_MAX);
    EXPECT_EQ(dm->Data().Coin, INT_MAX);  // stops rather than wraps
}

TEST_F(DataTest, MissionCoinsArriveWhenTheCountEnds) {
    DataManager* dm = StartedDataManager();
    auto& steps = dm->Data().Mission[0].MissonProgess;
    // Makes room for indices 9, 10 and 11, which the step limit further down needs.
    steps.resize(12);
    int pulses = 0;
    dm->OnHomeCoinPulse = [&] { ++pulses; };

    dm->AddCoinMission(50, 0, 0);
    EXPECT_EQ(pulses, 1);
    // Unlike the other rewards, mission coins are not in the record until the count is over; the
    // step's state waits for the same moment.
    EXPECT_EQ(dm->Data().Coin, 100);
    EXPECT_EQ(steps[0].State, MisiionState::Running);
    Run(1.05f);
    EXPECT_EQ(dm->Data().Coin, 150);
    EXPECT_EQ(steps[0].State, MisiionState::None);
    EXPECT_EQ(steps[1].State, MisiionState::Running);

    // Two counts run side by side and each pays its own 5 coins, taking 150 to 160.
    dm->AddCoinMission(5, 0, 9);
    dm->AddCoinMission(5, 0, 10);  // past the tenth step nothing opens
    // Set after the calls and before the run, so whatever differs afterwards was written when a
    // count ended. Had index 10 opened the step after it, index 11 would no longer be
    // WaitingReward.
    steps[10].State = steps[11].State = MisiionState::WaitingReward;
    Run(1.05f);
    EXPECT_EQ(steps[9].State, MisiionState::None);
    EXPECT_EQ(steps[10].State, MisiionState::None);
    EXPECT_EQ(steps[11].State, MisiionState::WaitingReward);
    EXPECT_EQ(dm->Data().Coin, 160);
}

TEST_F(DataTest, RecordOperations) {
    DataManager* dm = StartedDataManager();
    PlayerDataContain& r = dm->Data();
    dm->SaveHightScore(40);
    dm->SaveHightScore(40);
    dm->SaveHightScore(39);
    EXPECT_EQ(r.BestSore, 40);

    // The first entry with the name is unlocked and the search ends there, so the duplicate stays
    // locked.
    r.Guns[2].GunName = GunType::MD35;  // two entries carry MD35
    dm->SaveGunSpin(GunType::MD35);
    EXPECT_EQ(r.Guns[1].GunStatus, GunStatus::Unlock);
    EXPECT_EQ(r.Guns[2].GunStatus, GunStatus::Lock);
    dm->SaveGunSpin(GunType::PH02);  // no entry: no change

    dm->SaveCurrentGun(GunType::VIK01, 2);
    EXPECT_EQ(r.CurrentGun, GunType::VIK01);
    EXPECT_EQ(r.Guns[2].GunStatus, GunStatus::Unlock);
    dm->SaveCurrentSkin(PlayerType::NURSE, 2);
    EXPECT_EQ(r.CurrentPlayer, PlayerType::NURSE);
    EXPECT_EQ(r.DataPlayer[2].playerStatus, PlayerStatus::Unlock);

    dm->SaveBulletMission();
    dm->SaveGroundMission();
    dm->SaveGroundMission();
    dm->SaveBossMission();
    std::vector<int> counts;
    for (auto& m : r.DailyMission)
        counts.push_back(m.Progess);
    // Four calls leave counts that add up to 7: one call can count towards more than one daily
    // mission.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2, 0, 0, 1}));
    // Gives one entry a state as well as progress, so the reset has both to clear. Only the
    // description survives it.
    r.DailyMission[3].State = MisiionState::Complete;
    dm->ResetAllDailyMission();
    for (auto& m : r.DailyMission)
        EXPECT_EQ(m, (DailyMissionData{m.Description, {}, 0}));
}

TEST_F(DataTest, AnIndexOutsideItsListChangesNothing) {
    DataManager* dm = StartedDataManager();
    // A copy, not a reference, or the comparison at the end would hold the record against itself.
    const PlayerDataContain before = dm->Data();
    int pulses = 0;
    dm->OnHomeCoinPulse = [&] { ++pulses; };
    // Below the list, exactly one past the end of three entries, and far outside.
    for (int bad : {-1, 3, 99}) {
        dm->SaveCurrentGun(GunType::PH02, bad);
        dm->SaveCurrentSkin(PlayerType::POLICE, bad);
        dm->SaveGunStatus(bad);
        dm->SaveGunUpgrade(bad, GunLevel::Level5);
        dm->SaveHero(bad);
        dm->SaveDailyReward(bad);
        dm->AddCoinMission(10, bad, 0);
        dm->AddCoinMission(10, 0, bad);
        dm->SaveMission(bad, 0, 1);
        dm->SaveMission(0, bad, 1);
    }
    // There are seven daily missions, so 7 is the first index outside. The coins are refused along
    // with it, not just the state change.
    dm->AddCoinReward(10, 7);
    // Gives a count that was started by mistake the time to pay out, since mission coins would not
    // show before that.
    Run(1.1f);
    EXPECT_EQ(dm->Data(), before);
    EXPECT_EQ(pulses, 0);
    EXPECT_FALSE(prefs.HasKey("DataPlayer"));
}

}  // namespace
