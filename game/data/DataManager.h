#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "game/data/PlayerData.h"
#include "game/data/RecordJson.h"

namespace game {

// Starts, loads and saves the progress record, and carries most coin, unlock and counter
// changes. Every operation works on PlayerData->Data, the current record. Only SaveAllData,
// SaveData, SaveMission and SaveTimeQuit write to the preferences store; the other changes reach
// it with the next save. An index outside its list changes nothing.
class DataManager : public eng::Component {
  public:
    static inline DataManager* Instance = nullptr;

    // The data asset (PlayerData::Shared() unless set before first use).
    std::shared_ptr<game::PlayerData> PlayerData;

    // Screens that show coins listen here; each may be empty.
    // AddCoin: the game's CurrentCoin rises by the amount, then the HUD's coin pulse plays.
    std::function<void(int total)> OnGameCoin;
    // Each step of the home screen's 1-second count-up: the value to show (truncated).
    std::function<void(float value)> OnHomeCoinCount;
    // The home screen's coin pulse.
    std::function<void()> OnHomeCoinPulse;
    // A save could not reach storage (a full disk, a read-only folder): the player is told once,
    // until a save succeeds again. The record stays in memory and every later save retries.
    std::function<void()> OnSaveFailed;

    void Awake() override;
    void OnDestroy() override;

    // The current record.
    PlayerDataContain& Data();
    // CheckDataDefault has run: the record in memory is the player's, so it may be saved.
    bool loaded() const { return loaded_; }

    // Start-up and storage.
    void CheckDataDefault();
    void LoadData(const std::string& key);
    void SaveAllData();
    void SaveData(const PlayerDataContain& obj, const std::string& key);
    void SaveTimeQuit();

    // Coins and diamonds (a negative amount subtracts; callers check the balance).
    void AddCoinNormal(int total);
    void AddCoin(int total);
    void AddCoinRewardOffline(int total);
    void AddCoinReward(int total, int index);
    void AddCoinMission(int total, int indexMission, int indexProgess);
    void AddDiamond(int total);
    void SaveDiamond(int total);

    // Level, score and equipment.
    void AddLevel();
    void SaveHightScore(int score);
    void SaveCurrentGun(GunType type, int stt);
    void SaveCurrentSkin(PlayerType type, int stt);
    void SaveGunStatus(int index);
    void SaveGunUpgrade(int index, GunLevel lv);
    void SaveGunSpin(GunType type);
    void SaveHero(int index);

    // Settings and day flags.
    void SaverateUs();
    void SaveDailyReward(int index);
    void SaveResetSpine();
    void SaveFistTimePlay();
    void SaveCheckOpentGame();

    // Mission counters.
    void SaveMission(int indexMission, int indexProgess, int total);
    void SaveBulletMission();
    void SaveGroundMission();
    void SaveEnemyMission();
    void SaveBossMission();
    void ResetAllDailyMission();

  private:
    // The home screen's count from `from` to `from + total` over one second; `done` runs at
    // the end.
    void CountHomeCoin(int from, int total, std::function<void()> done);
    void AddDailyMission(int index);
    // Flushes the store; a failure is logged with its reason and reported through OnSaveFailed.
    void Flush();
    // Logs each field of a stored record that could not be read and kept its default.
    static void LogSalvaged(const std::string& key, const std::vector<ReadError>& fields);
    bool loaded_ = false;
    bool failureShown_ = false;
    bool duplicate_ = false;
};

}  // namespace game
