#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class UiButton;
class UiMission;

// One row of the mission screen, for mission Index: its active step's text and progress, and
// the claim of that step's coins once the target is reached.
class MissionProcess : public eng::Component {
  public:
    eng::Ref<eng::Text> TextTitle, TextDes;
    eng::Ref<UiButton> ButtonGet;
    eng::Ref<eng::Image> ImageButtonGet;
    eng::Ref<eng::Text> TextButtonGet;
    eng::Ref<eng::Image> ImageFill;
    int Index = 0;
    int TotalComplete = 0;
    int TotalCoinReward = 0;
    bool CanGetReward = false;
    bool Setup = false;
    // Layout data: the claim label's shadow.
    eng::Ref<eng::Text> TextButtonGetShadow;

    void OnStart();
    void EventButtonGet();
    void EventReward();
    bool CheckNoti() const;
    // Whether mission `index` of the current record has an active step at its target.
    static bool CheckNoti(int index);

    // The screen the row belongs to (its texts, sprites and the row being granted).
    void SetScreen(UiMission* screen) { screen_ = screen; }

  private:
    eng::Ref<UiMission> screen_;
};

}  // namespace game
