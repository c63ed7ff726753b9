#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/platform/Clock.h"

namespace game {

class AdsController;

// The application-level object that outlives scene loads: carries flags from one run to the
// next, computes the time the player was away and saves the progress record when the
// application is paused or quits.
class GameManager : public eng::Component {
  public:
    static inline GameManager* Instance = nullptr;

    bool NextLevel = false;
    bool ReTry = false;
    bool OfflineReward = false;
    bool SpineReward = false;
    eng::DateTime CurrentDateTime;
    eng::DateTime DateTimeQuit;
    int TimeQuit = 0;
    int CountRate = 0;
    int CountAds = 0;
    bool ResetDailyMission = false;
    // The rewarded-ad controller, on this object: it lives as long as the manager.
    eng::Ref<game::AdsController> AdsController;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Away time: only when "TimeQuit" is stored (and readable), CurrentDateTime becomes the local
    // now, DateTimeQuit the stored time and TimeQuit the seconds between them, whole days left out.
    void LoadTime();
    // The run reset's part: counts CountRate and runs LoadTime.
    void OnPooling();

    // The "Date" header of an HTTP GET to the time server, as universal time. Blocking, but
    // bounded by short timeouts (about 3 s at worst), so call it off the frame; nothing in the
    // game calls it yet. nullopt (with the reason in *error) when the request or the parse fails.
    static std::optional<eng::DateTime> GetNetTime(std::string* error = nullptr);
    static std::optional<eng::DateTime> GetNetTime(const std::string& url, std::string* error);
    // The server: $SKYSHOT_TIME_SERVER, else the default address.
    static std::string NetTimeServer();
    // "Wed, 23 Dec 2026 08:30:00 GMT", exactly; the day name must match the date.
    static std::optional<eng::DateTime> ParseHttpDate(std::string_view text);

  private:
    void SaveProgress();
    bool duplicate_ = false;
};

}  // namespace game
