/*
 * Defines the player's progress as nested plain structs, each paired with a RecordFields
 * specialisation that ToJson and RecordReader walk. PlayerDataContain is the root and holds the
 * others directly or in lists. Enumerations are saved as integers, and an absent key keeps the
 * constructed value, so the initialisers here act as its default. A member left out of its field
 * list still compiles and still counts in operator==, but is neither written nor read.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/RecordFields.h"

// The progress record, as saved under "DataPlayer". Field names are the JSON keys and the order
// of each struct is the order of its keys in the saved text: add new fields at the end.

namespace game {

struct GameSetting {
    // The game:: prefix is needed because the member has the same name as its type, which it hides
    // inside the struct. The empty braces give value 0, here On.
    game::SoundState SoundState{};
    game::MusicState MusicState{};
    game::RateUs RateUs{};
    bool TutorialCOmplete = false;
    int SpineProcess = 0;
    int SpineAdsProcess = 0;
    int AdsProcess = 0;
    bool FistPlay = false;
    // While this is false, GameManager's save on pause or quit also calls SaveCheckOpentGame.
    bool CheckFistOnpentGame = false;
    bool DailyReaward = false;
    bool PackCoinDaily = false;
    bool PackSpineDaily = false;
    bool PackX2coinDaily = false;
    bool operator==(const GameSetting&) const = default;
};

struct ListDailyReward {
    std::string Description;
    RewardState State{};
    game::Daily Daily{};
    bool operator==(const ListDailyReward&) const = default;
};

// The daily rewards' list, in the record (of ListDailyReward) and in the tuning table's default
// (of ListDailyRewardDefault): one shape, so one type and one field list.
template <class Day>
struct DailyRewardList {
    std::string Description;
    // Day must have its own RecordFields, since reading and writing recurse into each element.
    std::vector<Day> ListDalyReward;
    bool operator==(const DailyRewardList&) const = default;
};

using DailyReward = DailyRewardList<ListDailyReward>;

struct Chapter {
    int CurrentChapter = 0;
    int ChapterProcess = 0;
    bool operator==(const Chapter&) const = default;
};

// A constructed entry is MD34, Lock, Level1, all stored as 0. Level is stored one below its name:
// Level3 is saved as 2.
struct GunData {
    std::string Descreption;
    GunType GunName{};
    game::GunStatus GunStatus{};
    GunLevel Level{};
    bool operator==(const GunData&) const = default;
};

struct DataPlayer {
    std::string Description;
    PlayerType Type{};
    PlayerStatus playerStatus{};
    bool operator==(const DataPlayer&) const = default;
};

struct DailyMissionData {
    std::string Description;
    MisiionState State{};
    int Progess = 0;
    bool operator==(const DailyMissionData&) const = default;
};

// A mission's step has the daily mission's fields and keys.
using MissionProgess = DailyMissionData;

struct MissionData {
    std::string Description;
    // Order matters: a step is addressed by its position here, and the first active one receives
    // the progress.
    std::vector<game::MissionProgess> MissonProgess;
    bool operator==(const MissionData&) const = default;
};

struct LevelData {
    std::string Description;
    LevelStatus Status{};
    int Star = 0;
    bool operator==(const LevelData&) const = default;
};

struct PlayerDataContain {
    int Coin = 0;
    int Diamond = 0;
    int Level = 0;
    int BestSore = 0;
    // These values double as list positions: VIK01 is 2, so its entry is expected at Guns[2].
    GunType CurrentGun{};
    PlayerType CurrentPlayer{};
    game::GameSetting GameSetting;
    game::DailyReward DailyReward;
    game::Chapter Chapter;
    // Reading a list clears it first, so its length comes from the JSON array and not from any
    // defaults; an absent key leaves it untouched.
    std::vector<GunData> Guns;
    std::vector<game::DataPlayer> DataPlayer;
    std::vector<DailyMissionData> DailyMission;
    std::vector<MissionData> Mission;
    std::vector<LevelData> levelDatas;
    bool operator==(const PlayerDataContain&) const = default;
};

template <>
struct RecordFields<GameSetting> {
    using T = GameSetting;
    // SKYSHOT_FIELD turns the member's name into the key, so renaming a member also renames its
    // key, and a value saved under the old name is ignored.
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(SoundState), SKYSHOT_FIELD(MusicState), SKYSHOT_FIELD(RateUs),
                        SKYSHOT_FIELD(TutorialCOmplete), SKYSHOT_FIELD(SpineProcess),
                        SKYSHOT_FIELD(SpineAdsProcess), SKYSHOT_FIELD(AdsProcess),
                        SKYSHOT_FIELD(FistPlay), SKYSHOT_FIELD(CheckFistOnpentGame),
                        SKYSHOT_FIELD(DailyReaward), SKYSHOT_FIELD(PackCoinDaily),
                        SKYSHOT_FIELD(PackSpineDaily), SKYSHOT_FIELD(PackX2coinDaily));
};

template <>
struct RecordFields<ListDailyReward> {
    using T = ListDailyReward;
    // A rewarded third day with no description is saved as {"Description":"","State":1,"Daily":2}.
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(State), SKYSHOT_FIELD(Daily));
};

template <class Day>
struct RecordFields<DailyRewardList<Day>> {
    using T = DailyRewardList<Day>;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(ListDalyReward));
};

template <>
struct RecordFields<Chapter> {
    using T = Chapter;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(CurrentChapter), SKYSHOT_FIELD(ChapterProcess));
};

template <>
struct RecordFields<GunData> {
    using T = GunData;
    // Descreption is this record's own key, spelled unlike Description in the others, so the two
    // are not interchangeable.
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Descreption), SKYSHOT_FIELD(GunName),
                        SKYSHOT_FIELD(GunStatus), SKYSHOT_FIELD(Level));
};

template <>
struct RecordFields<DataPlayer> {
    using T = DataPlayer;
    static constexpr auto fields = std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Type),
                                                   SKYSHOT_FIELD(playerStatus));
};

template <>
struct RecordFields<DailyMissionData> {
    using T = DailyMissionData;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(State), SKYSHOT_FIELD(Progess));
};

template <>
struct RecordFields<MissionData> {
    using T = MissionData;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(MissonProgess));
};

template <>
struct RecordFields<LevelData> {
    using T = LevelData;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Status), SKYSHOT_FIELD(Star));
};

template <>
struct RecordFields<PlayerDataContain> {
    using T = PlayerDataContain;
    // The writer emits keys in this tuple's order, which is what fixes the saved layout; the order
    // of the struct's members has no effect on it.
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Coin), SKYSHOT_FIELD(Diamond), SKYSHOT_FIELD(Level), SKYSHOT_FIELD(BestSore),
        SKYSHOT_FIELD(CurrentGun), SKYSHOT_FIELD(CurrentPlayer), SKYSHOT_FIELD(GameSetting),
        SKYSHOT_FIELD(DailyReward), SKYSHOT_FIELD(Chapter), SKYSHOT_FIELD(Guns),
        SKYSHOT_FIELD(DataPlayer), SKYSHOT_FIELD(DailyMission), SKYSHOT_FIELD(Mission),
        SKYSHOT_FIELD(levelDatas));
};

}  // namespace game
