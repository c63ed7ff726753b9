// The record types, their JSON and the save encoding.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/data/Base64.h"
#include "game/data/Constants.h"
#include "game/data/Enums.h"
#include "game/data/PlayerData.h"
#include "game/data/RecordJson.h"
#include "game/data/SaveFormat.h"

namespace {
using namespace game;

// Each row checks the number as well as the spelling, because records store enums as plain
// numbers. Inserting a member in the middle of a list would shift those after it, and an old save
// would then load as a different gun or costume.
TEST(DataEnums, MembersHaveTheirValuesAndNames) {
    struct Case {
        int value, expected;
        std::string name, expectedName;
    };
// The # operator turns the member's own token into the expected name, so only V is typed by hand.
// CASE(GunType, M4A1, 9) becomes {int(GunType::M4A1), 9, EnumName(GunType::M4A1), "M4A1"}.
#define CASE(E, M, V) \
    { int(E::M), V, EnumName(E::M), #M }
    const Case cases[] = {
        CASE(GunType, MD34, 0),
        CASE(GunType, M4A1, 9),
        CASE(GunType, GC01, 17),
        CASE(GunType, sK01, 26),
        CASE(GunType, PH02, 31),
        CASE(PlayerType, COOK_NOEL, 15),
        CASE(PlayerType, COOK_ROYEL_PLUS, 31),
        CASE(MisiionState, Complete, 3),
        CASE(EnemyState, Onground, 8),
        CASE(GroundAiType, CarMove, 7),
        CASE(AdType, Mission, 12),
        CASE(IteamEndlessType, AddSpeedShot, 8),
        CASE(UnlockType, Level, 3),
        CASE(GameState, LoadingScene, 4),
        CASE(PlayerState, takedDamp, 5),
        CASE(GroundColor, Brown, 5),
        CASE(Daily, Day7, 6),
        CASE(ClientEventType, ShowBigNative, 5),
    };
#undef CASE
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.expectedName;
        EXPECT_EQ(c.name, c.expectedName);
    }
    EXPECT_EQ(EnumCount<GunType>(), 32);
    EXPECT_EQ(EnumCount<PlayerType>(), 32);
    EXPECT_EQ(EnumCount<BossType>(), 10);
    // A value with no member is named by its decimal number, so printing a damaged or newer record
    // still gives something readable.
    EXPECT_EQ(EnumName(PlayerType(40)), "40");  // a saved value outside the list
    EXPECT_EQ(EnumFromName<GunType>("sK01"), GunType::sK01);
    // The lookup is case-sensitive: the member is spelled with a small s, and a near match gives
    // nullopt, not a guess.
    EXPECT_EQ(EnumFromName<GunType>("SK01"), std::nullopt);
    // The first ten costumes and the boss looks are the same list.
    for (int i = 0; i < EnumCount<BossType>(); ++i)
        EXPECT_EQ(EnumName(BossType(i)), EnumName(PlayerType(i)));
}

// The texts are written out as literals because a constant's name does not always match what it
// holds: TimeGift4 holds "Gift4". Changing a text would lose the values already stored under the
// old key.
TEST(DataEnums, ConstantsHoldTheStoredKeysAndTags) {
    EXPECT_EQ(Constants::DataPlayer, "DataPlayer");
    EXPECT_EQ(Constants::DataDefault, "DataDefault");
    EXPECT_EQ(Constants::TimeQuit, "TimeQuit");
    EXPECT_EQ(Constants::Tag_Enemy_Head, "EnemyHead");
    EXPECT_EQ(Constants::Tag_BulletPlus, "BulletPlus");
    EXPECT_EQ(Constants::TimeGift4, "Gift4");
}

TEST(DataBase64, RfcVectors) {
    // The lengths 0 to 6 cover the three endings a Base64 text can have. One byte left over gives
    // two characters and "==": f is 01100110, split into 011001 (25, Z) and 100000 (32, g). Two
    // bytes left over give one "=", and a full group of three gives none.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
    // Every byte value goes through once, including the zero byte at the front, which would cut
    // the text short if it were handled as a C string. The 256 bytes are 85 groups of three and
    // one more, so the padded ending is covered too.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    // These bits reach the last two letters of the alphabet: 111110 is 62 (+), 111111 is 63 (/),
    // and the remaining 1111 is filled up to 111100, 60 (8). The URL variant of Base64 would write
    // - and _ here.
    EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
}

TEST(DataBase64, RejectsWhatIsNotBase64) {
    // The decoder accepts only whole groups of four with padding at the very end. Checking the
    // length alone is not enough: "Zg==Zg==" has eight characters but pads in the middle, and
    // "Zm9-" has four but uses a letter of the URL alphabet.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm=v", "Zg==Zg==", "Zm9-", "=Zm9",
                            "Zm9v Zm9v", "{\"Coin\":1}"})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(DataUtf8, AcceptsUtf8AndRejectsTheRest) {
    // One-byte, three-byte and four-byte sequences in one text.
    EXPECT_TRUE(IsValidUtf8("金币 coins \xF0\x9F\x92\xB0"));
    // In order: a byte that never occurs in UTF-8, a two-byte and a three-byte overlong form of
    // the slash, the surrogate U+D800, U+110000 just past the last code point, a three-byte
    // sequence cut after two, and a continuation byte with no lead.
    for (const char* bad : {"\xff", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xE9\x87", "\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

// A field list in another order than the struct's declaration would save the keys out of order.
template <class T>
void ExpectFieldsInDeclaredOrder() {
    // Only the addresses inside this object matter; its values are not read.
    T value{};
    const char* previous = nullptr;
    std::apply(
        [&](const auto&... f) {
            // Members declared later lie at higher addresses, so each listed field must lie beyond
            // the one before. The comparison is strict, so a field listed twice in a row fails as
            // well.
            auto check = [&](const auto& field) {
                auto* at = reinterpret_cast<const char*>(&(value.*(field.member)));
                EXPECT_TRUE(previous == nullptr || at > previous) << field.name;
                previous = at;
            };
            (check(f), ...);
        },
        RecordFields<T>::fields);
}

// The record types are named one by one, so a new one is only checked once it has a line here.
TEST(DataRecordJson, RecordFieldsFollowTheDeclarations) {
    ExpectFieldsInDeclaredOrder<PlayerDataContain>();
    ExpectFieldsInDeclaredOrder<GameSetting>();
    ExpectFieldsInDeclaredOrder<GunData>();
    ExpectFieldsInDeclaredOrder<MissionData>();
    ExpectFieldsInDeclaredOrder<GunDataDefault>();
    ExpectFieldsInDeclaredOrder<LevelDataDefault>();
    ExpectFieldsInDeclaredOrder<BossData>();
    ExpectFieldsInDeclaredOrder<GiftDefault>();
    ExpectFieldsInDeclaredOrder<DataDefault>();
}

TEST(DataRecordJson, SavedTextIsCompactInDeclaredOrderWithEnumsAsNumbers) {
    PlayerDataContain r;
    r.Coin = 7;
    r.CurrentGun = GunType::PH02;
    r.Guns.push_back({"g", GunType::M4A1, GunStatus::Unlock, GunLevel::Level3});
    std::string text = ToJsonText(r);
    // rfind with position 0 can only match at the start, so a result of 0 means the text begins
    // with this prefix.
    EXPECT_EQ(
        text.rfind("{\"Coin\":7,\"Diamond\":0,\"Level\":0,\"BestSore\":0,\"CurrentGun\":31,", 0),
        0u)
        << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The only description set here is "g", so a space could not come from that text, only from
    // the formatting.
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_NE(
        text.find("\"Guns\":[{\"Descreption\":\"g\",\"GunName\":9,\"GunStatus\":1,\"Level\":2}]"),
        std::string::npos);
    const char* keys[] = {"\"Coin\"",        "\"Diamond\"",     "\"Level\"",
                          "\"BestSore\"",    "\"CurrentGun\"",  "\"CurrentPlayer\"",
                          "\"GameSetting\"", "\"DailyReward\"", "\"Chapter\"",
                          "\"Guns\"",        "\"DataPlayer\"",  "\"DailyMission\"",
                          "\"Mission\"",     "\"levelDatas\""};
    // Each search starts where the last key was found, so a key written too early is not found
    // again and the assertion names it.
    size_t at = 0;
    for (const char* key : keys) {
        size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
}

TEST(DataRecordJson, RoundTripKeepsEveryValueIncludingUnknownEnumValues) {
    PlayerDataContain r;
    r.Coin = -5;
    r.BestSore = 2147483647;
    // GunType has 32 members, 0 to 31, so 77 has no name. It must come back as 77, or loading and
    // saving once would change the record.
    r.CurrentGun = GunType(77);
    r.CurrentPlayer = PlayerType(-3);
    r.GameSetting.TutorialCOmplete = true;
    r.GameSetting.RateUs = RateUs(9);
    // The quotes and the backslash have to be escaped in the JSON, and the Chinese text has to
    // pass as UTF-8.
    r.DailyReward.ListDalyReward.push_back({"第1天 \"引号\" \\", RewardState::Rewarded, Daily(12)});
    r.Mission.push_back({"m", {{"s", MisiionState(5), 40}}});
    r.levelDatas.push_back({"l", LevelStatus(2), 3});
    PlayerDataContain back;
    ReadError err;
    ASSERT_TRUE(FromJsonText(ToJsonText(r), back, err)) << err.text();
    EXPECT_EQ(back, r);

    std::string error;
    // The second trip goes through the save encoding into a fresh record, so nothing left from the
    // first trip can make it pass.
    PlayerDataContain decoded;
    ASSERT_TRUE(DecodeRecord(EncodeRecord(r), decoded, error)) << error;
    EXPECT_EQ(decoded, r);
}

TEST(DataRecordJson, MissingKeysKeepConstructedValuesAndUnknownKeysAreIgnored) {
    GunDataDefault gun;
    gun.CoinUnlock = 55;  // as if constructed with a value
    ReadError err;
    // The unknown key holds an array with an object inside, so skipping it means skipping a whole
    // nested value, not just a number.
    ASSERT_TRUE(FromJsonText(R"({"Descreption":"x","NewField":[1,{"a":2}],"ShotSpeed":0.25,
                                 "GunLevel":[{"Damage":3}]})",
                             gun, err))
        << err.text();
    EXPECT_EQ(gun.Descreption, "x");
    EXPECT_EQ(gun.CoinUnlock, 55);
    EXPECT_FLOAT_EQ(gun.ShotSpeed, 0.25f);
    ASSERT_EQ(gun.GunLevel.size(), 1u);
    EXPECT_EQ(gun.GunLevel[0].Damage, 3);
    // List entries start from a newly constructed element, so a key missing inside one also keeps
    // its constructed value.
    EXPECT_EQ(gun.GunLevel[0].TotalBullet, 0);

    PlayerDataContain r;
    ASSERT_TRUE(FromJsonText(R"({"Coin":3})", r, err));
    EXPECT_EQ(r.Coin, 3);
    EXPECT_EQ(r.GameSetting, GameSetting{});
    EXPECT_TRUE(r.Guns.empty());
}

TEST(DataRecordJson, WrongShapesNameTheirPath) {
    // A path names object keys and array positions from the root, which is "/" alone. In the Guns
    // row the empty first entry is valid, since keys may be missing, so the error names entry 1.
    // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int, so it is refused, not
    // cut down.
    const std::pair<const char*, const char*> cases[] = {
        {R"([1,2])", "/: expected an object"},
        {R"({"Coin":"12"})", "/Coin: expected an integer"},
        {R"({"Coin":1.5})", "/Coin: expected an integer"},
        {R"({"Coin":4294967296})", "/Coin: integer out of range"},
        {R"({"Coin":-2147483649})", "/Coin: integer out of range"},
        {R"({"Coin":null})", "/Coin: expected an integer"},
        {R"({"GameSetting":[]})", "/GameSetting: expected an object"},
        {R"({"GameSetting":{"FistPlay":1}})", "/GameSetting/FistPlay: expected true or false"},
        {R"({"Guns":{}})", "/Guns: expected an array"},
        {R"({"Guns":[{},{"GunStatus":"Unlock"}]})", "/Guns/1/GunStatus: expected an integer"},
        {R"({"Mission":[{"MissonProgess":[{"Description":5}]}]})",
         "/Mission/0/MissonProgess/0/Description: expected a string"},
        {R"({"Coin":1)", "/: not valid JSON"},
    };
    for (auto [text, expected] : cases) {
        PlayerDataContain r;
        ReadError err;
        EXPECT_FALSE(FromJsonText(text, r, err)) << text;
        EXPECT_EQ(err.text(), expected) << text;
    }
}

TEST(DataSaveFormat, DecodeReportsEachKindOfDamage) {
    // The rows follow the decoding steps: Base64, UTF-8, JSON, then the record's shape. In the
    // second row Coin is also a string where an integer belongs, but the encoding is checked first
    // and decides the message.
    const std::pair<std::string, std::string> cases[] = {
        {"not base64!", "not Base64"},
        {Base64Encode("{\"Coin\":\"\xff\"}"), "not UTF-8"},
        {Base64Encode("{\"Coin\":"), "/: not valid JSON"},
        {Base64Encode("[]"), "/: expected an object"},
        {Base64Encode("{\"Guns\":\"none\"}"), "/Guns: expected an array"},
    };
    for (auto& [stored, expected] : cases) {
        PlayerDataContain r;
        std::string error;
        EXPECT_FALSE(DecodeRecord(stored, r, error));
        EXPECT_EQ(error, expected);
    }
}

TEST(DataSaveFormat, MergeReplacesObjectsWholeAndIndexedListsEntryByEntry) {
    PlayerDataContain current;
    for (int i = 0; i < 3; ++i) {
        current.Guns.push_back({"g" + std::to_string(i), GunType(i), GunStatus::Lock, {}});
        current.DataPlayer.push_back({"p", PlayerType(i), PlayerStatus::Lock});
        current.levelDatas.push_back({"l", LevelStatus::Lock, 0});
        current.Mission.push_back({"m", {{"s", MisiionState::Running, 0}}});
    }
    // Loaded keeps a default GameSetting, so this 1 survives only if the setting is merged field
    // by field.
    current.GameSetting.SpineProcess = 1;
    PlayerDataContain loaded;
    loaded.Coin = 900;
    loaded.CurrentPlayer = PlayerType::NURSE;
    // One saved gun meets three current ones: entry 0 is overwritten, and entries 1 and 2 stay, so
    // guns missing from an older save are not lost.
    loaded.Guns = {{"saved", GunType::MD34, GunStatus::Unlock, GunLevel::Level2}};
    loaded.levelDatas = {{"a", LevelStatus::Unlock, 3}, {"b", LevelStatus::Unlock, 1}};
    // Longer than the current list: the extra entry has nowhere to go.
    loaded.DataPlayer = {{}, {}, {}, {"extra", PlayerType(3), PlayerStatus::Unlock}};
    // Mission is not merged by index. One loaded entry against three current ones leaves a list of
    // one.
    loaded.Mission = {{"only", {}}};

    MergeStored(current, std::move(loaded));
    EXPECT_EQ(current.Coin, 900);
    EXPECT_EQ(current.CurrentPlayer, PlayerType::NURSE);
    EXPECT_EQ(current.GameSetting.SpineProcess, 0);  // replaced whole
    ASSERT_EQ(current.Guns.size(), 3u);
    EXPECT_EQ(current.Guns[0].Descreption, "saved");
    EXPECT_EQ(current.Guns[1].Descreption, "g1");
    EXPECT_EQ(current.Guns[2].GunStatus, GunStatus::Lock);
    EXPECT_EQ(current.levelDatas[1].Star, 1);
    EXPECT_EQ(current.levelDatas[2].Status, LevelStatus::Lock);
    EXPECT_EQ(current.DataPlayer.size(), 3u);
    ASSERT_EQ(current.Mission.size(), 1u);  // the shorter list replaces the whole list
    EXPECT_EQ(current.Mission[0].Description, "only");
}

}  // namespace
