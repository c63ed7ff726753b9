#pragma once
#include "engine/object/Component.h"

namespace game {

// The first games' walk-through. The fight calls its steps; the hint panels arrive with the
// tutorial screen, so for now the steps only keep the stage the fight reads.
class UiTutorial : public eng::Component {
  public:
    int Stage = -1;

    void StartTurial(int stage) { Stage = stage; }
    void EndTutorial1() {}
    void EndTutorial2() {}
    void EndTutorial3() {}
    void EndTutorial4() {}
    void EndTutorial7();
};

}  // namespace game
