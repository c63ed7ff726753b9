#pragma once
#include "engine/object/Component.h"
#include "game/data/Enums.h"

namespace game {

// Analytics hooks. No analytics service is wired in, so every hook does nothing.
class FirebaseLog : public eng::Component {
  public:
    void EventEndGame() {}
    void EventEndAds(AdType) {}
    void EventPlayerDie() {}
    void EventPlayerRevival() {}
    void EventShowInterstitialAds() {}
    void EventShowAdsReaward(AdType) {}
    void EventDailyReward(int) {}
    void EventStartSpine() {}
};

}  // namespace game
