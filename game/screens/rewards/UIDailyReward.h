#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/data/Enums.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game {

class UiButton;

// The seven-day login reward: days are collected in order, one a calendar day; days 2 and 7
// give a gun, the others coins that burst out of the button and fly to the home counter.
class UIDailyReward : public UiBase {
  public:
    eng::Ref<eng::Image> ImageMask;
    eng::Ref<eng::Transform> MainBackground;
    eng::Ref<UiButton> ButtonReward;
    eng::Ref<eng::Text> TextButtonReward;
    std::string NormalDayOn, NormalDayOff, Day7On, Day7Off;
    game::Daily Daily{};
    int Index = 0;
    int TotalReward = 0;
    bool Rewarded = false;
    eng::Ref<eng::Canvas> UiMask;
    std::vector<eng::Ref<eng::GameObject>> ListReward;
    std::vector<eng::Ref<eng::Image>> ImageDaily;
    eng::Ref<eng::RectTransform> day1, day2, day3, day4, day5, day6, day7;
    // Layout data: the label's shadow, the text keys of its two labels and each tile's reward line.
    eng::Ref<eng::Text> TextButtonRewardShadow;
    std::string TextCollect, TextClose;
    std::vector<eng::Ref<eng::Text>> ListTextReward;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Onshow() override;
    void LoadData();
    void EventButtonReward();
    void Close() override;
    void AnimationStart();

    // Coins of a collected day still in flight to the counter (credited by the burst's last
    // coin, or at once if the game pauses or quits first).
    int PendingCoins() const { return pendingCoins_; }

  private:
    std::vector<eng::RectTransform*> Tiles() const;
    void SetLabel(const std::string& text);
    void SetTile(int index, bool current);
    void CreditPending();
    bool setup_ = false;
    int pendingCoins_ = 0;
};

}  // namespace game
