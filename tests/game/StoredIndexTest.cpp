// Stored numbers the game indexes with, out of every range: the run plays with the defaults, the
// record keeps what was stored, and nothing overflows (the sanitizer build checks that).
#include <climits>

#include "FightFixture.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/ui/TextTable.h"
#include "game/data/StoredIndex.h"

namespace {
using namespace game;

// Row numbers count from one and rows from zero, so 5 of 5 is row 4. Anything past the end gives
// the last row, and anything below 1 gives row 0. INT_MIN is here because subtracting one before
// the range check would overflow. With no rows the answer is still 0, so a caller must check for
// an empty table before indexing.
TEST(StoredIndex, RowsOfNumbersStayInTheTable) {
    const struct {
        int number;
        size_t rows, row;
    } cases[] = {{1, 5, 0},  {5, 5, 4},       {6, 5, 4},       {0, 5, 0},
                 {-7, 5, 0}, {INT_MIN, 5, 0}, {INT_MAX, 5, 4}, {3, 0, 0}};
    for (auto c : cases)
        EXPECT_EQ(RowOfNumber(c.number, c.rows), c.row) << c.number << " of " << c.rows;
}

class StoredValues : public fighttest::Driven {};

// A stored gun, costume and level (also used as the chapter).
class StoredOutOfRange : public fighttest::Driven,
                         public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(StoredOutOfRange, PlaysAsTheDefaultAndStaysInTheRecord) {
    auto [gun, costume, level] = GetParam();
    const PlayerDataContain& defaults = DataManager::Instance->PlayerData->PlayerDataDefault;
    record().CurrentGun = GunType(gun);
    record().CurrentPlayer = PlayerType(costume);
    record().Level = level;
    record().Chapter.CurrentChapter = level;
    ASSERT_TRUE(Begin()) << Run("state");
    EXPECT_EQ(State()["hero"]["gun"], EnumName(defaults.CurrentGun));
    EXPECT_TRUE(hero().Skin);
    ASSERT_EQ(Run("shoot head"), "ok");
    Run("wait 2");
    // The fallback applies to what is played and is not written back. The shot and the wait come
    // first, so that a run that stored its defaults would show here.
    EXPECT_EQ(int(record().CurrentGun), gun);
    EXPECT_EQ(int(record().CurrentPlayer), costume);
}

// Each field is tried once below its range and once above it. The level takes the two ends of int,
// where adding or subtracting one would overflow.
INSTANTIATE_TEST_SUITE_P(Records, StoredOutOfRange,
                         ::testing::Values(std::tuple{9999, -5, INT_MIN},
                                           std::tuple{-1, 9999, INT_MAX}));

TEST_F(StoredValues, AFailedSaveAnswersThePauseAndQuitAndShowsTheToastOnce) {
    auto* store = dynamic_cast<eng::MemoryPreferences*>(&app.prefs());
    ASSERT_NE(store, nullptr);
    store->SetFlushFailure("cannot write prefs.json: No space left on device");
    std::string answer = Run("pause");
    EXPECT_EQ(answer.rfind("error: ", 0), 0u) << answer;
    EXPECT_NE(answer.find("No space left on device"), std::string::npos) << answer;
    EXPECT_EQ(State()["tip"], eng::TextTable::Get("Save.Failed"));
    Run("resume");
    // Long enough for the first toast to expire, so the empty tip after the second pause shows
    // that the repeated failure raised no new one.
    Run("wait 3");
    EXPECT_EQ(Run("pause"), answer);  // still failing, still answered, told no more
    EXPECT_TRUE(State()["tip"].is_null());
    Run("resume");
    store->SetFlushFailure("");
    EXPECT_EQ(Run("pause"), "ok");
    Run("resume");
    // The save has worked in between, so this is a new failure; a quit that cannot save also ends
    // with exit code 1.
    store->SetFlushFailure("read-only file system");
    EXPECT_EQ(Run("quit").rfind("error: the progress could not be saved", 0), 0u);
    EXPECT_EQ(app.exitCode(), 1);
}

}  // namespace
