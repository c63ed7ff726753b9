/*
 * Holds the player's progress in memory and moves it to and from the preferences store.
 * CheckDataDefault resets the record to the asset's defaults and then lets LoadData bring in the
 * stored one; until that has happened, SaveData refuses to write. Gameplay calls change the record
 * in memory, with sums held inside the range of int and list entries looked up with a bounds
 * check. Writes end in Flush, which reports a failure to the player once per run of failures.
 */
#include "game/data/DataManager.h"

#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/data/Constants.h"
#include "game/data/SaveFormat.h"
#include "game/data/SceneSingleton.h"

namespace game {

namespace {
eng::Preferences& Prefs() {
    return eng::Preferences::Current();
}

// Counters and balances stop at the ends of int rather than wrap.
void Add(int& value, int amount) {
    // Summed in 64 bits, so the overflow is seen before narrowing: 2147483647 plus 1 stays
    // 2147483647.
    int64_t sum = int64_t(value) + amount;
    if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
    value = int(sum);
}

// The sign is tested before the cast, as -1 would turn into a huge size_t. The pointer holds only
// until the list is resized or replaced.
template <class T>
T* At(std::vector<T>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}
}  // namespace

void DataManager::Awake() {
    // When the claim fails, the flag stops CheckDataDefault, so loaded_ stays false and this
    // component's SaveData writes nothing.
    if (!ClaimInstance(*this)) {
        duplicate_ = true;
        return;
    }
}

// Fetches the shared asset on first use. The type needs its game:: prefix because the member of
// the same name hides it.
PlayerDataContain& DataManager::Data() {
    if (!PlayerData) PlayerData = game::PlayerData::Shared();
    return PlayerData->Data;
}

void DataManager::OnDestroy() {
    ReleaseInstance(*this);
}

void DataManager::CheckDataDefault() {
    if (duplicate_) return;
    // An independent copy: play never changes the asset's default record.
    PlayerDataContain& current = Data();
    // The defaults go in first, so a missing or unreadable save still leaves a complete record.
    // The Data() call above has also filled PlayerData, which is dereferenced here.
    current = PlayerData->PlayerDataDefault;
    const std::string marker(Constants::DataDefault);
    if (!Prefs().HasKey(marker)) {
        Prefs().SetInt(marker, 1);
        Flush();
    }
    // Also when the marker was missing: a stored record is never dropped for want of it.
    LoadData(std::string(Constants::DataPlayer));
    // Set even when nothing was stored or the save was unreadable, or a new player could never
    // save.
    loaded_ = true;
}

// A missing key leaves the current record as it is. A value of the wrong type or one that fails to
// decode is copied aside and logged, and the record again stays as it was.
void DataManager::LoadData(const std::string& key) {
    if (!Prefs().HasKey(key)) return;
    PlayerDataContain stored;
    std::string error;
    std::vector<ReadError> salvaged;
    std::string type = Prefs().TypeOf(key);
    if (type != "string") {
        error = "a JSON " + type + " where the saved text belongs";
    } else if (DecodeRecord(Prefs().GetString(key), stored, error, &salvaged,
                            &PlayerData->PlayerDataDefault)) {
        if (!salvaged.empty()) {
            // The original stays readable beside the store before the next save repairs it.
            bool kept = Prefs().KeepAside(key);
            LogSalvaged(key, salvaged);
            eng::Log::Warn(
                "the rest of the saved progress \"" + key + "\" is loaded; " +
                (kept ? "the original was kept aside" : "the original could not be kept aside"));
        }
        // Decoding went into a local record, so a failed attempt never leaves the current one half
        // filled.
        MergeStored(Data(), std::move(stored));
        return;
    }
    // Keep the unreadable value where the next save cannot reach it; play goes on from the
    // default record.
    bool kept = Prefs().KeepAside(key);
    eng::Log::Error("the saved progress \"" + key + "\" cannot be read (" + error + "); " +
                    (kept ? "a copy was kept aside" : "it could not be copied aside") +
                    ", starting from the default record");
}

void DataManager::LogSalvaged(const std::string& key, const std::vector<ReadError>& fields) {
    // A hostile record may have a bad value in every entry of a long list: name the first few.
    constexpr size_t kNamed = 20;
    // With 25 bad fields this logs 20 by name, and the line after the loop reports 5 more.
    for (size_t i = 0; i < fields.size() && i < kNamed; ++i)
        eng::Log::Warn("the saved progress \"" + key + "\": " + fields[i].text() +
                       "; this field plays with its default value");
    if (fields.size() > kNamed)
        eng::Log::Warn("the saved progress \"" + key +
                       "\": " + std::to_string(fields.size() - kNamed) + " more fields like these");
}

void DataManager::SaveAllData() {
    SaveData(Data(), std::string(Constants::DataPlayer));
}

void DataManager::SaveData(const PlayerDataContain& obj, const std::string& key) {
    if (!loaded_) {
        // Before start-up the record in memory is not the player's: saving it would replace the
        // stored progress with the asset's placeholder.
        eng::Log::Warn("progress not saved: the record has not been loaded yet");
        return;
    }
    Prefs().SetString(key, EncodeRecord(obj));
    Flush();
}

// Not held back by loaded_: the quit time has its own key and cannot overwrite the stored record.
void DataManager::SaveTimeQuit() {
    Prefs().SetString(std::string(Constants::TimeQuit), eng::LocalClock::Current().Now().ToIso());
    Flush();
}

void DataManager::Flush() {
    if (Prefs().Flush()) {
        failureShown_ = false;
        return;
    }
    eng::Log::Error("the progress could not be saved (" + Prefs().flushError() +
                    "); it is kept in memory and the next save tries again");
    // With no listener the flag stays down, so one attached later still hears of the next failure.
    if (failureShown_ || !OnSaveFailed) return;
    // Raised before the call, so a handler that saves and fails again does not call itself without
    // end.
    failureShown_ = true;
    OnSaveFailed();
}

// The floats only feed the display: from 100 with a total of 50 it shows 100 to 150. The balance
// itself is changed by the callers in int, so float rounding never reaches it.
void DataManager::CountHomeCoin(int from, int total, std::function<void()> done) {
    auto step = [this](float v) {
        if (OnHomeCoinCount) OnHomeCoinCount(v);
    };
    auto tween = eng::tween::Value(float(from), float(from) + float(total), 1.0f, step, this);
    if (done) tween.OnComplete(std::move(done));
}

void DataManager::AddCoinNormal(int total) {
    Add(Data().Coin, total);
}

void DataManager::AddCoin(int total) {
    Add(Data().Coin, total);
    if (OnGameCoin) OnGameCoin(total);
}

// The count starts from the balance before the reward, but the coins are added at once, so a save
// during the animation already includes them.
void DataManager::AddCoinRewardOffline(int total) {
    int from = Data().Coin;
    CountHomeCoin(from, total, nullptr);
    Add(Data().Coin, total);
    if (OnHomeCoinPulse) OnHomeCoinPulse();
}

// An index with no mission pays nothing, since the lookup comes before the coins.
void DataManager::AddCoinReward(int total, int index) {
    DailyMissionData* mission = At(Data().DailyMission, index);
    if (!mission) return;
    int from = Data().Coin;
    CountHomeCoin(from, total, nullptr);
    Add(Data().Coin, total);
    mission->State = MisiionState::Complete;
    if (OnHomeCoinPulse) OnHomeCoinPulse();
}

// Unlike the other rewards, the coins and the step's state change only when the one-second count
// ends; a save made before then holds neither. The step is checked first, so a bad index starts no
// animation.
void DataManager::AddCoinMission(int total, int indexMission, int indexProgess) {
    MissionData* mission = At(Data().Mission, indexMission);
    if (!mission || !At(mission->MissonProgess, indexProgess)) return;
    CountHomeCoin(Data().Coin, total, [this, total, indexMission, indexProgess] {
        // The record may have been reloaded meanwhile: look the step up again.
        MissionData* m = At(Data().Mission, indexMission);
        MissionProgess* step = m ? At(m->MissonProgess, indexProgess) : nullptr;
        if (step) {
            // The finished step goes back to None, and the one after it starts running. Indexes 0
            // to 9 can open a successor, so step 9 opens step 10 if the list has it, and step 10
            // opens nothing.
            step->State = MisiionState::None;
            if (indexProgess <= 9)
                if (MissionProgess* next = At(m->MissonProgess, indexProgess + 1))
                    next->State = MisiionState::Running;
        }
        // Outside the step check, so the coins are paid even if the step is gone by now.
        Add(Data().Coin, total);
    });
    if (OnHomeCoinPulse) OnHomeCoinPulse();
}

void DataManager::AddDiamond(int total) {
    Add(Data().Diamond, total);
}

void DataManager::SaveDiamond(int total) {
    Add(Data().Diamond, total);
}

void DataManager::AddLevel() {
    Add(Data().Level, 1);
}

void DataManager::SaveHightScore(int score) {
    if (score > Data().BestSore) Data().BestSore = score;
}

// The type becomes the current gun and stt picks the entry to unlock, so both must describe the
// same gun. With a bad stt neither changes.
void DataManager::SaveCurrentGun(GunType type, int stt) {
    GunData* gun = At(Data().Guns, stt);
    if (!gun) return;
    Data().CurrentGun = type;
    gun->GunStatus = GunStatus::Unlock;
}

void DataManager::SaveCurrentSkin(PlayerType type, int stt) {
    game::DataPlayer* skin = At(Data().DataPlayer, stt);
    if (!skin) return;
    Data().CurrentPlayer = type;
    skin->playerStatus = PlayerStatus::Unlock;
}

void DataManager::SaveGunStatus(int index) {
    if (GunData* gun = At(Data().Guns, index)) gun->GunStatus = GunStatus::Unlock;
}

void DataManager::SaveGunUpgrade(int index, GunLevel lv) {
    if (GunData* gun = At(Data().Guns, index)) gun->Level = lv;
}

// Searches by type because no list index is given; the first match is unlocked, and without a
// match nothing changes.
void DataManager::SaveGunSpin(GunType type) {
    for (GunData& gun : Data().Guns) {
        if (gun.GunName == type) {
            gun.GunStatus = GunStatus::Unlock;
            return;
        }
    }
}

void DataManager::SaveHero(int index) {
    if (game::DataPlayer* skin = At(Data().DataPlayer, index))
        skin->playerStatus = PlayerStatus::Unlock;
}

void DataManager::SaverateUs() {
    Data().GameSetting.RateUs = RateUs::rated;
}

void DataManager::SaveDailyReward(int index) {
    if (ListDailyReward* day = At(Data().DailyReward.ListDalyReward, index))
        day->State = RewardState::Rewarded;
}

void DataManager::SaveResetSpine() {
    Data().GameSetting.SpineProcess = 0;
}

void DataManager::SaveFistTimePlay() {
    Data().GameSetting.FistPlay = true;
}

void DataManager::SaveCheckOpentGame() {
    Data().GameSetting.CheckFistOnpentGame = true;
}

// A missing step returns before the save, so a bad index causes no write.
void DataManager::SaveMission(int indexMission, int indexProgess, int total) {
    MissionData* mission = At(Data().Mission, indexMission);
    MissionProgess* step = mission ? At(mission->MissonProgess, indexProgess) : nullptr;
    if (!step) return;
    Add(step->Progess, total);
    SaveAllData();
}

// The callers below use fixed places in the daily list: a bullet event counts in entries 0 and 1,
// a boss event in entry 6. Reordering that list would change what each mission counts.
void DataManager::AddDailyMission(int index) {
    if (DailyMissionData* mission = At(Data().DailyMission, index)) Add(mission->Progess, 1);
}

void DataManager::SaveBulletMission() {
    AddDailyMission(0);
    AddDailyMission(1);
}

void DataManager::SaveGroundMission() {
    AddDailyMission(2);
    AddDailyMission(3);
}

void DataManager::SaveEnemyMission() {
    AddDailyMission(4);
    AddDailyMission(5);
}

void DataManager::SaveBossMission() {
    AddDailyMission(6);
}

void DataManager::ResetAllDailyMission() {
    for (DailyMissionData& mission : Data().DailyMission) {
        mission.Progess = 0;
        mission.State = MisiionState::None;
    }
}

}  // namespace game
