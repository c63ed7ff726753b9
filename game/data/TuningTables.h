/*
 * Describes the default tables for guns, levels, bosses, costumes, rewards, missions, gifts and
 * hit points as plain structs, all gathered under one root, DataDefault. Each struct is paired
 * with a RecordFields specialisation further down, a compile-time tuple naming its members in
 * declared order. The two are kept in step by hand: a member added to a struct also needs an entry
 * in its tuple, while the defaulted comparison picks it up unaided. Members start at zero or
 * empty, apart from the coin pack, so a row built without data has defined values.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "game/data/Enums.h"
#include "game/data/RecordFields.h"
#include "game/data/Records.h"

// The tuning tables of assets/data/PlayerData.json ("DataDefault"), read-only at run time.

namespace game {

// One upgrade step of a gun; GunDataDefault holds a list of these, so each step has its own price,
// level, damage and bullet count.
struct GunDataLevelDefault {
    std::string Description;
    GunLevel Level{};
    int CoinUnlock = 0;
    int LevelUnlock = 0;
    int Damage = 0;
    int TotalBullet = 0;
    bool operator==(const GunDataLevelDefault&) const = default;
};

// CoinUnlock doubles as the payment kind on the level-unlock screen: 1 free by level, 0 a
// rewarded video, any other value the price in coins.
struct GunDataDefault {
    // The field tuple below names this member by the same spelling, so a rename has to be made in
    // both places. The same goes for Distane here and Desciption in LevelDataDefault.
    std::string Descreption;
    GunType GunName{};
    // The default 0 falls under the rewarded video kind, so a gun that is free by level needs an
    // explicit 1.
    int CoinUnlock = 0;
    int LevelUnlock = 0;
    float ShotSpeed = 0;
    float angle = 0;
    float Distane = 0;
    // Inside this struct the member name hides the type GunLevel, so a member of that type added
    // here would have to be written game::GunLevel.
    std::vector<GunDataLevelDefault> GunLevel;
    // The floats are compared exactly, without a tolerance, and the step list by length, order and
    // content. A NaN in a float makes a row unequal even to itself.
    bool operator==(const GunDataDefault&) const = default;
};

// Held by value in LevelDataDefault, so every level row carries a boss, which has an empty name
// and zero numbers when none was filled in.
struct BossData {
    std::string Name;
    PlayerType Type{};
    GunType Gun{};
    int Hp = 0;
    int totalBullet = 0;
    int damp = 0;
    bool operator==(const BossData&) const = default;
};

// Level is stored as data and is separate from the row's position in the table; nothing in this
// struct keeps the two equal.
struct LevelDataDefault {
    std::string Desciption;
    int Level = 0;
    int totalCreep = 0;
    int HpCreep = 0;
    int DampCreep = 0;
    BossData Boss;
    bool operator==(const LevelDataDefault&) const = default;
};

struct PlayerDataDefault {
    std::string Description;
    PlayerType Type{};
    int CoinUnlock = 0;
    int LevelUnlock = 0;
    bool operator==(const PlayerDataDefault&) const = default;
};

struct ListDailyRewardDefault {
    std::string Description;
    // The type is qualified because the member has the same name; without game:: the name would
    // change its meaning inside the struct, which the language forbids. MissionDefault, SoundState
    // and MusicState are qualified below for the same reason.
    game::Daily Daily{};
    int TotalCoinReward = 0;
    bool operator==(const ListDailyRewardDefault&) const = default;
};

using DailyRewardDefault = DailyRewardList<ListDailyRewardDefault>;

struct DataSpineReward {
    std::string Description;
    int Coin = 0;
    bool operator==(const DataSpineReward&) const = default;
};

// One step of a mission: the target to reach and the coins paid for it. MissionDataDefault holds
// the steps in order.
struct MissionDefault {
    std::string Description;
    int CoinReward = 0;
    int TotalToComplete = 0;
    bool operator==(const MissionDefault&) const = default;
};

// Des is the description template: "(int)" stands for the step's target, "(int1)" for its reward.
struct MissionDataDefault {
    std::string Description;
    std::string Name;
    std::string Des;
    // The steps share the single Des template, each supplying its own numbers: a step with
    // TotalToComplete 10 and CoinReward 50 puts 10 in place of "(int)" and 50 in place of
    // "(int1)".
    std::vector<game::MissionDefault> MissionDefault;
    bool operator==(const MissionDataDefault&) const = default;
};

struct GameSettingDefault {
    game::SoundState SoundState{};
    game::MusicState MusicState{};
    bool operator==(const GameSettingDefault&) const = default;
};

// Unlike MissionDataDefault, a daily mission has no list of steps: its one target and one reward
// sit directly in the row.
struct DailyMissionDataDefault {
    std::string Description;
    std::string Name;
    int CoinReward = 0;
    int TotalToComplete = 0;
    bool operator==(const DailyMissionDataDefault&) const = default;
};

struct GiftDefault {
    std::string Description;
    TimeCountDownState State{};
    std::string KeyTime;
    int TimeCountDown = 0;
    int CoinReward = 0;
    int DiamondReward = 0;
    bool operator==(const GiftDefault&) const = default;
};

// Entry k is the hero's hit points while the highest opened level is k + 1.
struct HpPlayer {
    std::string Description;
    int Hp = 0;
    bool operator==(const HpPlayer&) const = default;
};

// The root of the tables. It owns every row by value, so copying it copies all the tables, and
// comparing two roots compares them to the last row.
struct DataDefault {
    GameSettingDefault GameSetting;
    DailyRewardDefault DailyReward;
    std::vector<DataSpineReward> SpineReward;
    std::vector<GunDataDefault> Guns;
    std::vector<LevelDataDefault> LevelData;
    std::vector<game::PlayerDataDefault> DataPlayer;
    std::vector<DailyMissionDataDefault> DailyMission;
    std::vector<MissionDataDefault> Mission;
    std::vector<GiftDefault> Gift;
    std::vector<HpPlayer> Hp;
    // The daily coin pack pays this many coins.
    int PackCoinDaily = 200;
    bool operator==(const DataDefault&) const = default;
};

// A specialisation must be declared before anything makes the compiler instantiate RecordFields
// for that type. Here the inner types come before those that hold them: gun steps before guns, the
// boss before levels, and the root last.
template <>
struct RecordFields<GunDataLevelDefault> {
    using T = GunDataLevelDefault;
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Level), SKYSHOT_FIELD(CoinUnlock),
        SKYSHOT_FIELD(LevelUnlock), SKYSHOT_FIELD(Damage), SKYSHOT_FIELD(TotalBullet));
};

template <>
struct RecordFields<GunDataDefault> {
    using T = GunDataDefault;
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Descreption), SKYSHOT_FIELD(GunName), SKYSHOT_FIELD(CoinUnlock),
        SKYSHOT_FIELD(LevelUnlock), SKYSHOT_FIELD(ShotSpeed), SKYSHOT_FIELD(angle),
        SKYSHOT_FIELD(Distane), SKYSHOT_FIELD(GunLevel));
};

template <>
struct RecordFields<BossData> {
    using T = BossData;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Name), SKYSHOT_FIELD(Type), SKYSHOT_FIELD(Gun),
                        SKYSHOT_FIELD(Hp), SKYSHOT_FIELD(totalBullet), SKYSHOT_FIELD(damp));
};

template <>
struct RecordFields<LevelDataDefault> {
    using T = LevelDataDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Desciption), SKYSHOT_FIELD(Level), SKYSHOT_FIELD(totalCreep),
                        SKYSHOT_FIELD(HpCreep), SKYSHOT_FIELD(DampCreep), SKYSHOT_FIELD(Boss));
};

template <>
struct RecordFields<PlayerDataDefault> {
    using T = PlayerDataDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Type), SKYSHOT_FIELD(CoinUnlock),
                        SKYSHOT_FIELD(LevelUnlock));
};

template <>
struct RecordFields<ListDailyRewardDefault> {
    using T = ListDailyRewardDefault;
    static constexpr auto fields = std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Daily),
                                                   SKYSHOT_FIELD(TotalCoinReward));
};

template <>
struct RecordFields<DataSpineReward> {
    using T = DataSpineReward;
    static constexpr auto fields = std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Coin));
};

template <>
struct RecordFields<MissionDefault> {
    using T = MissionDefault;
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Description), SKYSHOT_FIELD(CoinReward), SKYSHOT_FIELD(TotalToComplete));
};

// The MissionDefault entry at the end of this tuple is the member holding the steps, not the
// struct of the same name, whose own fields are listed just above.
template <>
struct RecordFields<MissionDataDefault> {
    using T = MissionDataDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Name), SKYSHOT_FIELD(Des),
                        SKYSHOT_FIELD(MissionDefault));
};

template <>
struct RecordFields<GameSettingDefault> {
    using T = GameSettingDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(SoundState), SKYSHOT_FIELD(MusicState));
};

template <>
struct RecordFields<DailyMissionDataDefault> {
    using T = DailyMissionDataDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Name), SKYSHOT_FIELD(CoinReward),
                        SKYSHOT_FIELD(TotalToComplete));
};

template <>
struct RecordFields<GiftDefault> {
    using T = GiftDefault;
    static constexpr auto fields = std::make_tuple(
        SKYSHOT_FIELD(Description), SKYSHOT_FIELD(State), SKYSHOT_FIELD(KeyTime),
        SKYSHOT_FIELD(TimeCountDown), SKYSHOT_FIELD(CoinReward), SKYSHOT_FIELD(DiamondReward));
};

template <>
struct RecordFields<HpPlayer> {
    using T = HpPlayer;
    static constexpr auto fields = std::make_tuple(SKYSHOT_FIELD(Description), SKYSHOT_FIELD(Hp));
};

// Lists every table of the root, including PackCoinDaily, whose initial value is 200 rather than
// 0.
template <>
struct RecordFields<DataDefault> {
    using T = DataDefault;
    static constexpr auto fields =
        std::make_tuple(SKYSHOT_FIELD(GameSetting), SKYSHOT_FIELD(DailyReward),
                        SKYSHOT_FIELD(SpineReward), SKYSHOT_FIELD(Guns), SKYSHOT_FIELD(LevelData),
                        SKYSHOT_FIELD(DataPlayer), SKYSHOT_FIELD(DailyMission),
                        SKYSHOT_FIELD(Mission), SKYSHOT_FIELD(Gift), SKYSHOT_FIELD(Hp),
                        SKYSHOT_FIELD(PackCoinDaily));
};

}  // namespace game
