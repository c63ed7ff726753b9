// What the rest of the game relies on in assets/data/PlayerData.json.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/TextTable.h"
#include "game/data/PlayerData.h"

namespace {
using namespace game;

// Compares the two halves of the asset: record() is the save a new player starts with, tables()
// the fixed game data. Rows at the same index in both describe the same item.
class DataAsset : public ::testing::Test {
  protected:
    // Loaded once for the whole suite. The tests read it through constant references, so they can
    // share it and run in any order.
    static void SetUpTestSuite() { asset = PlayerData::Load(PlayerData::DefaultPath()); }
    static inline std::shared_ptr<PlayerData> asset;
    const PlayerDataContain& record() const { return asset->PlayerDataDefault; }
    const DataDefault& tables() const { return asset->DataDefault; }
};

TEST_F(DataAsset, ListsIndexedByEnumerationsHaveOneRowPerMemberInOrder) {
    // These stop the test on a wrong size, because the loop below indexes all four lists without
    // checking bounds.
    ASSERT_EQ(record().Guns.size(), 32u);
    ASSERT_EQ(tables().Guns.size(), 32u);
    ASSERT_EQ(record().DataPlayer.size(), 32u);
    ASSERT_EQ(tables().DataPlayer.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        // Row i must carry member i because rows are fetched by casting the member to an index, as
        // the tutorial test below does with GunName.
        EXPECT_EQ(record().Guns[i].GunName, GunType(i));
        EXPECT_EQ(tables().Guns[i].GunName, GunType(i));
        EXPECT_EQ(record().DataPlayer[i].Type, PlayerType(i));
        EXPECT_EQ(tables().DataPlayer[i].Type, PlayerType(i));
        // Other tests read GunLevel[0] directly, so an empty list has to stop here.
        ASSERT_FALSE(tables().Guns[i].GunLevel.empty()) << i;
        for (size_t k = 0; k < tables().Guns[i].GunLevel.size(); ++k)
            EXPECT_EQ(tables().Guns[i].GunLevel[k].Level, GunLevel(k));
    }
}

TEST_F(DataAsset, FourChaptersOfSixteenLevels) {
    ASSERT_EQ(record().levelDatas.size(), 64u);
    ASSERT_EQ(tables().LevelData.size(), 64u);
    ASSERT_EQ(tables().Hp.size(), 64u);
    // Four chapters of 16 make 64 rows, and row k holds level k + 1.
    for (int k = 0; k < 64; ++k) {
        const LevelDataDefault& row = tables().LevelData[k];
        EXPECT_EQ(row.Level, k + 1);
        EXPECT_EQ(row.totalCreep, 3) << "the boss comes after the third kill";
        EXPECT_GE(int(row.Boss.Type), 0);
        EXPECT_LT(int(row.Boss.Type), 10) << "a boss looks like one of the BossType costumes";
        EXPECT_FALSE(row.Boss.Name.empty());
        EXPECT_GE(row.Boss.totalBullet, 1);
        EXPECT_LE(row.Boss.totalBullet, 9);
        // The first level has no predecessor to compare with.
        if (k == 0) continue;
        const LevelDataDefault& prev = tables().LevelData[k - 1];
        // Hit points of enemies and bosses must grow at every level, while the boss's bullets and
        // the Hp table may stay level from one row to the next.
        EXPECT_GT(row.HpCreep, prev.HpCreep) << "level " << k + 1;
        EXPECT_GT(row.Boss.Hp, prev.Boss.Hp) << "level " << k + 1;
        EXPECT_GE(row.Boss.totalBullet, prev.Boss.totalBullet) << "level " << k + 1;
        EXPECT_GE(tables().Hp[k].Hp, tables().Hp[k - 1].Hp);
    }
    // The row-by-row check would accept the same bullet count everywhere; this one demands more at
    // the last level than at the first.
    EXPECT_GT(tables().LevelData[63].Boss.totalBullet, tables().LevelData[0].Boss.totalBullet);
}

TEST_F(DataAsset, LevelOneIsEasyWithTheStarterGun) {
    const GunDataLevelDefault& starter = tables().Guns[0].GunLevel[0];
    const LevelDataDefault& first = tables().LevelData[0];
    // A volley's strength is damage times bullets; a row with 20 damage and 3 bullets would give
    // 60.
    int volley = starter.Damage * starter.TotalBullet;
    EXPECT_GE(volley, first.HpCreep) << "one body volley kills an ordinary enemy";
    EXPECT_GE(2 * volley, first.Boss.Hp)
        << "two body volleys, or one headshot volley, kill the boss";
    EXPECT_EQ(first.Boss.totalBullet, 1);
}

TEST_F(DataAsset, GunsStayWithinTheBulletListsAndPricesRiseWithPower) {
    std::vector<std::pair<int, int>> priced;  // (power, price) of guns bought with coins
    for (const GunDataDefault& gun : tables().Guns) {
        for (const GunDataLevelDefault& row : gun.GunLevel) {
            // The lower bound matters as much as the upper one: a volley of no bullets would have
            // no last bullet to complete it.
            EXPECT_GE(row.TotalBullet, 1) << gun.Descreption;
            EXPECT_LE(row.TotalBullet, 9) << gun.Descreption;
            EXPECT_GT(row.Damage, 0) << gun.Descreption;
        }
        const GunDataLevelDefault& first = gun.GunLevel[0];
        // Leaves out guns priced at 0 or 1, such as the tutorial's gun at 1, and guns without a
        // level gate, such as the special offers at 27 to 30. Their prices say nothing about
        // power.
        if (gun.CoinUnlock > 1 && gun.LevelUnlock > 0)
            priced.emplace_back(first.Damage * first.TotalBullet, gun.CoinUnlock);
    }
    // Pairs sort by power first and by price within equal power, so two guns of power 60 at 500
    // and 900 stand in rising order and pass the check on neighbours.
    std::sort(priced.begin(), priced.end());
    // With fewer than two entries the loop below would check nothing, so a filter that dropped
    // almost every gun has to fail here.
    ASSERT_GE(priced.size(), 8u);
    for (size_t i = 1; i < priced.size(); ++i)
        EXPECT_GE(priced[i].second, priced[i - 1].second) << "power " << priced[i].first;
}

TEST_F(DataAsset, DefaultRecordIsAFreshStart) {
    EXPECT_EQ(record().CurrentGun, GunType::MD34);
    EXPECT_EQ(record().CurrentPlayer, PlayerType::STUDENT);
    EXPECT_EQ(record().Level, 1);
    EXPECT_EQ(record().Chapter.CurrentChapter, 1);
    EXPECT_EQ(record().Chapter.ChapterProcess, 1);
    EXPECT_FALSE(record().GameSetting.TutorialCOmplete);
    for (int i = 0; i < 32; ++i) {
        // Index 0 is the one gun, costume and level open at the start; a second open row in the
        // asset would give an item away.
        EXPECT_EQ(record().Guns[i].GunStatus, i == 0 ? GunStatus::Unlock : GunStatus::Lock);
        EXPECT_EQ(record().DataPlayer[i].playerStatus,
                  i == 0 ? PlayerStatus::Unlock : PlayerStatus::Lock);
    }
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(record().levelDatas[k].Status, k == 0 ? LevelStatus::Unlock : LevelStatus::Lock);
        EXPECT_EQ(record().levelDatas[k].Star, 0);
    }
    ASSERT_EQ(record().DailyReward.ListDalyReward.size(), 7u);
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(record().DailyReward.ListDalyReward[d].Daily, Daily(d));
        EXPECT_EQ(record().DailyReward.ListDalyReward[d].State, RewardState::None);
    }
    EXPECT_EQ(record().DailyMission.size(), 7u);
}

TEST_F(DataAsset, TheTutorialRewardIsLockedAndFreeByLevel) {
    // The first victory (level 1) offers the gun, else the costume, whose gate is level 2.
    auto gun = std::find_if(tables().Guns.begin(), tables().Guns.end(),
                            [](auto& g) { return g.LevelUnlock == 2; });
    // Stops the test when no gun has this gate, since the iterator is followed on the next line.
    ASSERT_NE(gun, tables().Guns.end());
    EXPECT_EQ(gun->CoinUnlock, 1);
    // It has to start locked, or the first victory would have no gun to offer.
    EXPECT_EQ(record().Guns[size_t(gun->GunName)].GunStatus, GunStatus::Lock);
}

TEST_F(DataAsset, EachVictoryOffersAtMostOneGunAndOneCostume) {
    // The level-unlock screen takes the first row whose gate is the opened level: a gate used
    // twice would hide the second item from it. The special-offer items (27 to 30) come only from
    // the reward store, never from a level.
    std::set<int> gunGates, costumeGates;
    // Starts at 1 because row 0 is unlocked from the beginning and needs no gate.
    for (int i = 1; i < 32; ++i) {
        int gun = tables().Guns[i].LevelUnlock, costume = tables().DataPlayer[i].LevelUnlock;
        if (i >= 27 && i <= 30) {
            // A gate of 0 matches no level, as levels start at 1.
            EXPECT_EQ(gun, 0) << i;
            EXPECT_EQ(costume, 0) << i;
            continue;
        }
        // Level 1 is open from the start, so the first level a victory can open is 2, and 64 is
        // the last there is.
        EXPECT_GE(gun, 2) << i;
        EXPECT_LE(gun, 64) << i;
        EXPECT_GE(costume, 2) << i;
        EXPECT_LE(costume, 64) << i;
        // insert reports false for a gate already in the set. Guns and costumes have separate
        // sets, so one of each may share a level.
        EXPECT_TRUE(gunGates.insert(gun).second) << "gun gate " << gun;
        EXPECT_TRUE(costumeGates.insert(costume).second) << "costume gate " << costume;
    }
}

TEST_F(DataAsset, MissionsAreParallelToTheRecord) {
    ASSERT_EQ(record().Mission.size(), 7u);
    ASSERT_EQ(tables().Mission.size(), 7u);
    for (size_t m = 0; m < 7; ++m) {
        const auto& steps = record().Mission[m].MissonProgess;
        const auto& rows = tables().Mission[m].MissionDefault;
        // Step k in the record is the progress on row k of the table, so unequal lengths would
        // leave a step without a goal or a goal without a step.
        ASSERT_EQ(steps.size(), rows.size()) << m;
        EXPECT_GE(rows.size(), 1u);
        EXPECT_LE(rows.size(), 10u);
        for (size_t k = 0; k < steps.size(); ++k) {
            // A new player has the first step of every mission running and the later ones waiting.
            EXPECT_EQ(steps[k].State, k == 0 ? MisiionState::Running : MisiionState::None);
            EXPECT_EQ(steps[k].Progess, 0);
            EXPECT_GT(rows[k].CoinReward, 0);
            if (k > 0) {
                // Goals must rise strictly within a mission: 5, 10, 20 passes, 5, 10, 10 does not.
                EXPECT_GT(rows[k].TotalToComplete, rows[k - 1].TotalToComplete);
            }
        }
        // The words are the text tables' (the row names their keys), in every language.
        for (const char* language : {"zh", "en"}) {
            // Switches the table that the following lookups read, so it must come before Has and
            // Get.
            ASSERT_TRUE(eng::TextTable::Select(language));
            EXPECT_TRUE(eng::TextTable::Has(tables().Mission[m].Name)) << m;
            const std::string& des = eng::TextTable::Get(tables().Mission[m].Des);
            // The two markers are searched for separately because "(int)" does not match inside
            // "(int1)"; a text with just one of them fails.
            EXPECT_NE(des.find("(int)"), std::string::npos) << language << " " << m;
            EXPECT_NE(des.find("(int1)"), std::string::npos) << language << " " << m;
        }
        // The selected language is shared beyond this test, so it is set back to "zh" after the
        // loop has ended on "en".
        eng::TextTable::Select("zh");
    }
}

TEST_F(DataAsset, DailyRewardAndSpinTables) {
    ASSERT_EQ(tables().DailyReward.ListDalyReward.size(), 7u);
    for (int d = 0; d < 7; ++d) {
        const auto& day = tables().DailyReward.ListDalyReward[d];
        EXPECT_EQ(day.Daily, Daily(d));
        // Days 2 and 7 give a gun; the others coins.
        if (d != 1 && d != 6) {
            EXPECT_GT(day.TotalCoinReward, 0) << d;
        }
    }
    std::vector<int> prizes;
    for (auto& p : tables().SpineReward)
        prizes.push_back(p.Coin);
    // Compares the order as well as the amounts, so swapping two prizes fails even though the same
    // coins are on offer.
    EXPECT_EQ(prizes, (std::vector<int>{100, 200, 300, 400, 500, 600, 1000}));  // the prize icons
}

}  // namespace
