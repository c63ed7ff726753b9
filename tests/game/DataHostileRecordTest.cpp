// Saved progress the game did not write the way it writes it: a value of the wrong kind anywhere,
// a "DataPlayer" of any JSON kind, deep nesting, NUL bytes, a record from a newer version. What
// can be read is loaded, the rest plays with its default, and the original is kept aside.
#include <functional>

#include "DataFixture.h"
#include "game/data/Base64.h"
#include "game/data/RecordJson.h"
#include "game/data/SaveFormat.h"

namespace {
using namespace game;
using Json = nlohmann::ordered_json;

// The fixture's default record with play on every part of it, so no field equals its default.
PlayerDataContain Played(const PlayerDataContain& d) {
    PlayerDataContain r = d;
    r.Coin = 931;
    r.Diamond = 4;
    r.Level = 7;
    r.BestSore = 5000;
    r.CurrentGun = GunType(2);
    r.CurrentPlayer = PlayerType(1);
    r.GameSetting.TutorialCOmplete = !d.GameSetting.TutorialCOmplete;
    r.GameSetting.FistPlay = !d.GameSetting.FistPlay;
    r.GameSetting.SpineProcess = 3;
    r.Chapter.CurrentChapter = 2;
    for (auto& g : r.Guns)
        g.GunStatus = GunStatus(int(g.GunStatus) + 1);
    for (auto& m : r.Mission)
        for (auto& step : m.MissonProgess)
            step.Progess += 11;
    for (auto& l : r.levelDatas)
        l.Star = 3;
    return r;
}

// Every JSON pointer in `j`, containers and leaves.
void Paths(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    if (!at.empty()) out.push_back(at);
    if (j.is_object())
        for (auto& [k, v] : j.items())
            Paths(v, at / k, out);
    if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i)
            Paths(j[i], at / i, out);
}

// A value no field of that kind accepts.
Json WrongKind(const Json& v) {
    if (v.is_string()) return 5;
    if (v.is_boolean()) return 1;
    if (v.is_number()) return "12";
    return 12.5;  // an object or a list
}

std::string Stored(const Json& record) {
    return Base64Encode(record.dump());
}

class DataHostileRecord : public DataTest {
  protected:
    // A started data manager on a store holding `stored` under "DataPlayer".
    void Start(const Json& stored) {
        prefs =
            eng::MemoryPreferences({{"DataDefault", 1}, {"DataPlayer", nlohmann::json(stored)}});
        Restart();
    }
    // The next run of the game on the same store.
    void Restart() {
        logged.clear();
        if (dm) scene.DestroyImmediate(&dm->gameObject());
        dm = StartedDataManager();
    }
    DataManager* dm = nullptr;
};

TEST_F(DataHostileRecord, AWrongValueAnywhereKeepsItsDefaultAndTheRestLoads) {
    const PlayerDataContain& def = asset->PlayerDataDefault;
    Json played, defaults;
    ToJson(played, Played(def));
    ToJson(defaults, def);
    std::vector<Json::json_pointer> paths;
    Paths(played, Json::json_pointer(), paths);
    ASSERT_GT(paths.size(), 50u);
    for (const auto& path : paths) {
        SCOPED_TRACE(path.to_string());
        Json hostile = played;
        hostile[path] = WrongKind(played[path]);
        // What the player must get: the stored record with that one value at its default.
        Json expectedJson = played;
        expectedJson[path] = defaults[path];
        PlayerDataContain expected = def, read;
        std::string error;
        ASSERT_TRUE(DecodeRecord(Stored(expectedJson), read, error)) << error;
        MergeStored(expected, std::move(read));

        Start(Stored(hostile));
        EXPECT_EQ(dm->Data(), expected);
        // Logged by its path, and the original kept aside once.
        bool named = false;
        for (auto& line : logged)
            named |= line.find(path.to_string() + ": ") != std::string::npos;
        EXPECT_TRUE(named) << (logged.empty() ? "" : logged.front());
        ASSERT_FALSE(prefs.keptAside().empty());
        EXPECT_EQ(prefs.keptAside().back().second, Stored(hostile));
    }
}

TEST_F(DataHostileRecord, TheRepairedRecordIsSavedAndTheNextStartLoadsItWithNoWord) {
    Json played;
    ToJson(played, Played(asset->PlayerDataDefault));
    Json hostile = played;
    hostile["Coin"] = 2147483648LL;
    hostile["GameSetting"]["TutorialCOmplete"] = 1;
    Start(Stored(hostile));
    EXPECT_EQ(dm->Data().Coin, asset->PlayerDataDefault.Coin);
    EXPECT_EQ(dm->Data().Level, 7);
    dm->SaveAllData();
    PlayerDataContain before = dm->Data();

    Restart();
    EXPECT_EQ(dm->Data(), before);
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(prefs.keptAside().size(), 1u);  // the original, once
}

TEST_F(DataHostileRecord, NoRecordAtAllIsKeptAsideWholeAndPlayStartsFromTheDefault) {
    const std::string deep =
        "{\"Coin\":5,\"x\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const std::pair<Json, std::string> cases[] = {
        {Json(931), "a JSON number"},
        {Json::parse(R"({"Coin":931,"Level":7})"), "a JSON object"},
        {Json::array({1}), "a JSON array"},
        {Json(true), "a JSON boolean"},
        {Json(nullptr), "a JSON null"},
        {Json("%%% not base64"), "not Base64"},
        {Json(Base64Encode("{\"Coin\":\"\xC3\x28\"}")), "not UTF-8"},
        {Json(Base64Encode(std::string("{\"Coin\":5,\"x\":\"a\0\"}", 19))), "not valid JSON"},
        {Json(Base64Encode("[{\"Coin\":5}]")), "expected an object"},
        {Json(Base64Encode(deep)), "nested deeper than"},
    };
    for (const auto& [stored, why] : cases) {
        SCOPED_TRACE(why);
        Start(stored);
        EXPECT_EQ(dm->Data(), asset->PlayerDataDefault);
        ASSERT_EQ(prefs.keptAside().size(), 1u);
        // Byte for byte: a string's own text, any other value as written.
        EXPECT_EQ(prefs.keptAside()[0].second,
                  stored.is_string() ? stored.get<std::string>() : nlohmann::json(stored).dump());
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(why), std::string::npos) << logged[0];
    }
}

TEST_F(DataHostileRecord, ARecordFromANewerVersionLoadsWhatThisOneKnows) {
    PlayerDataContain p = Played(asset->PlayerDataDefault);
    Json newer;
    ToJson(newer, p);
    newer["Gems"] = {{"Ruby", 3}, {"Deep", {{"a", {{"b", 1}}}}}};
    newer["GameSetting"]["Language"] = "en";
    newer["Guns"].push_back({{"GunName", 40}, {"GunStatus", 1}});
    Start(Stored(newer));
    PlayerDataContain expected = asset->PlayerDataDefault;
    MergeStored(expected, PlayerDataContain(p));
    EXPECT_EQ(dm->Data(), expected);
    EXPECT_TRUE(prefs.keptAside().empty());
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(DataHostileRecord, AFailedSaveIsToldOnceAndRetriedUntilItHolds) {
    Start(Json(Stored(Json::object())));
    int told = 0;
    dm->OnSaveFailed = [&] { ++told; };
    prefs.SetFlushFailure("cannot write prefs.json: No space left on device");
    dm->AddCoinNormal(5);
    dm->SaveAllData();
    dm->SaveTimeQuit();
    dm->SaveAllData();
    EXPECT_EQ(told, 1);
    bool reason = false;
    for (auto& line : logged)
        reason |= line.find("No space left on device") != std::string::npos;
    EXPECT_TRUE(reason);
    prefs.SetFlushFailure("");
    dm->SaveAllData();
    PlayerDataContain back;
    std::string error;
    ASSERT_TRUE(DecodeRecord(prefs.GetString("DataPlayer"), back, error)) << error;
    EXPECT_EQ(back.Coin, dm->Data().Coin);
    // A later failure is a new one, told again.
    prefs.SetFlushFailure("read-only file system");
    dm->SaveAllData();
    EXPECT_EQ(told, 2);
}

}  // namespace
