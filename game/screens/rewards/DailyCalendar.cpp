/*
 * Decides whether the daily rewards start afresh, by comparing the stored time with the local
 * clock. CheckNewDay asks IsNewDay, then lets ResetDaily change the player's record in place and
 * has DataManager store the time. FistPlay marks that a first reset has happened.
 */
#include "game/screens/rewards/DailyCalendar.h"

#include <string>

#include "engine/prefs/Preferences.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/Records.h"

namespace game::rewards {

bool IsNewDay(const std::optional<eng::DateTime>& stored, const eng::DateTime& now) {
    return !stored || stored->day != now.day;
}

void ResetDaily(PlayerDataContain& record) {
    GameSetting& setting = record.GameSetting;
    setting.DailyReaward = false;
    setting.SpineProcess = 0;
    setting.SpineAdsProcess = 0;
    setting.PackCoinDaily = false;
    setting.PackSpineDaily = false;
    setting.PackX2coinDaily = false;
    auto& days = record.DailyReward.ListDalyReward;
    // The size test comes first so that index 6 exists; a week collected up to day 5 keeps its
    // states.
    if (days.size() >= 7 && days[6].State == RewardState::Rewarded)
        for (ListDailyReward& day : days)
            day.State = RewardState::None;
}

bool CheckNewDay(PlayerDataContain& record) {
    GameSetting& setting = record.GameSetting;
    if (!setting.TutorialCOmplete) return false;
    eng::DateTime now = eng::LocalClock::Current().Now();
    // Until FistPlay is set, the stored time is not looked at and the reset runs.
    if (setting.FistPlay) {
        const std::string key(Constants::TimeQuit);
        eng::Preferences& prefs = eng::Preferences::Current();
        std::optional<eng::DateTime> stored;
        if (prefs.HasKey(key)) stored = eng::DateTime::ParseIso(prefs.GetString(key));
        if (!IsNewDay(stored, now)) return false;
    }
    ResetDaily(record);
    if (DataManager* data = DataManager::Instance) data->SaveTimeQuit();
    setting.FistPlay = true;
    return true;
}

}  // namespace game::rewards
