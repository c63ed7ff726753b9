#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "game/screens/menu/UiBase.h"

namespace eng {
class RectTransform;
}

namespace game {

class MissionProcess;
class UiButton;

// The seven long-running missions, one row each, slid in one after another.
class UiMission : public UiBase {
  public:
    std::vector<eng::Ref<MissionProcess>> ListMissionProcess;
    eng::Ref<UiButton> ButtonBack;
    std::string ButtonGetOn, ButtonGetOff;
    std::vector<eng::Ref<eng::RectTransform>> ListRecContent;
    eng::Ref<MissionProcess> CurrentMissionProcess;
    bool setup = false;
    int CountAnimStart = 0;
    // Layout data: the text keys of the rows' button labels, the tips and the finished row's
    // description ("{0}" the mission's name; the coin tip's "{0}" its coins).
    std::string TextGet, TextNotDone, TextDone, TipDone, TipNotDone, TipCoin, DesAllDone;

    void Awake() override;
    void Onshow() override;
    void Close() override;

    // Some mission of the current record has an active step at its target: the home badge.
    static bool AnyReward();
    bool HasNotice() const override { return AnyReward(); }

  private:
    void AnimationStart();
};

}  // namespace game
