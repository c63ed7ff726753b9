#pragma once
#include <array>
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"

namespace game {

class FirebaseLog;
class GameManager;

// Turns an AdType into a rewarded-video request and, when the video is watched to the end, into
// that type's grant. It lives on the game manager's object and outlives every scene, while the
// screens that grant come and go with the game scene: so the grants are a table that each screen
// fills with its own rows (in its Awake), instead of the controller knowing the screens.
class AdsController : public eng::Component {
  public:
    // The type of the last request; read when its video reports success.
    game::AdType AdType = game::AdType::NewSpine;
    // The analytics hooks; optional, the hooks do nothing anyway.
    eng::Ref<game::FirebaseLog> FirebaseLog;

    void ShowAdReward(game::AdType type);
    // Grants by the stored AdType: runs that type's row, if it has one and its owner still lives.
    void EventReward();
    // Always true: availability is settled by the facade when the video is asked for.
    bool VideoRewardIsLoaded() const { return true; }
    bool AdInterstitialIsLoaded() const { return false; }
    void ShowInterstitialAds();

    // The dispatch table. A row replaces the earlier row of its type. With an owner, the row
    // goes silent once that component is destroyed (a screen of an unloaded scene), so a late
    // video result never reaches a dead screen. A null grant empties the row: its video then
    // plays and grants nothing (X2Daily has no row).
    void SetRewardTarget(game::AdType type, std::function<void()> grant,
                         const eng::Component* owner = nullptr);
    bool HasRewardTarget(game::AdType type) const;

    // Hooks kept for their callers; banners are shown and hidden by the screens through the facade.
    void DestroyBanner() {}
    void EventShowbanner() {}
    void EventCanelReward() {}
    void ShowVideoReward() {}
    void SetUpAds() {}
    void RequestAdmodBanner() {}
    void RequestAdInterstitial() {}
    void RequestVideoReward() {}

  private:
    struct Row {
        std::function<void()> grant;
        bool owned = false;
        eng::LifeToken owner;
        bool Live() const { return grant && (!owned || (owner && owner->alive)); }
    };
    // One row per AdType; Mission is the last.
    std::array<Row, static_cast<size_t>(game::AdType::Mission) + 1> rows_;
    Row* RowOf(game::AdType type);
    const Row* RowOf(game::AdType type) const;
};

// Puts the controller on the game manager's object, linked through its field; the manager lives
// in the data floor, which cannot know this one. Once per manager.
AdsController* AttachAdsController(GameManager& manager);

}  // namespace game
