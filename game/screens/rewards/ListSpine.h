#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class RectTransform;
}

namespace game {

class UiSpine;

// One reel of the slot machine: its symbols cross the window one at a time from PosBegin to
// PosEnd, ten rounds of seven through the speed table, then the reel slows through the symbols
// up to the winning one, which comes to rest at PosStatic.
class ListSpine : public eng::Component {
  public:
    eng::Vec2 PosBegin, PosEnd, PosStatic;
    std::vector<eng::Ref<eng::RectTransform>> ListItem;
    int Stt = 0;
    // Seconds one symbol takes to cross the window, by completed round (layout data).
    std::vector<float> ListTimeSpine;

  private:
    int CountSpine = 0;
    int CountLoop = 0;
    float TimeSpine = 0.25f;
    int CountSpineSelectItem = 0;

  public:
    void AnimationStart();
    void StartSpine();
    void OnStart();
    void SelectItem();
    void OnPolling();

    // The machine the reel reads the winning symbol from and reports to.
    void SetMachine(UiSpine* machine) { machine_ = machine; }
    // The symbol at rest in the window, -1 while none is.
    int RestingSymbol() const { return resting_; }

  private:
    eng::RectTransform* Item(int index) const;
    // The symbol enters at the top, shown, and moves to `to` in `seconds`, linear.
    void Pass(int index, eng::Vec2 to, float seconds, std::function<void()> arrived);
    eng::Ref<UiSpine> machine_;
    int resting_ = -1;
};

}  // namespace game
