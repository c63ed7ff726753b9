#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class Hand;

// The first game's walk-through: seven hint panels, each with a pointing hand. Every step is
// started and ended by the screen or the fight code that owns its moment, while the record's
// TutorialCOmplete is clear (the callers check it; the end of step 7 runs on every fire tap).
// By StartTurial index, the step, who starts it and who ends it:
//   0  press play                 the home arrival       the map opening: EndTutorial1
//   1  pick the level             the map opening        the HUD opening: EndTutorial2
//   2  tap to start               the HUD opening        the first tap: EndTutorial3
//   3  fire                       GunTutorial            the fire tap: EndTutorial4
//   6  fire on the second ground  GunTutorial1           every fire tap: EndTutorial7
//   4  take the reward            level-unlock opening   its reward button: EndTutorial5
//   5  close                      the reward button      closing that screen: EndTutorial6
class UiTutorial : public eng::Component {
  public:
    eng::Ref<eng::Transform> ParentTutorial1;
    eng::Ref<eng::GameObject> Tutorial1;
    eng::Ref<Hand> hand1;
    eng::Ref<eng::Transform> ParentTutorial2;
    eng::Ref<eng::GameObject> Tutorial2;
    eng::Ref<Hand> hand2;
    eng::Ref<eng::GameObject> Tutorial3;
    eng::Ref<Hand> hand3;
    eng::Ref<eng::GameObject> Tutorial4;
    eng::Ref<Hand> hand4;
    eng::Ref<eng::Transform> ParentTutorial5;
    eng::Ref<eng::GameObject> tutorial5;
    eng::Ref<Hand> hand5;
    eng::Ref<eng::GameObject> Tutorial6;
    eng::Ref<Hand> Hand6;
    eng::Ref<eng::GameObject> Tutorial7;
    eng::Ref<Hand> hand7;

    // The StartTurial index of the step shown last (-1 before the first).
    int Stage = -1;

    void StartTurial(int index);
    void EndTutorial1();
    void EndTutorial2();
    void EndTutorial3();
    void EndTutorial4();
    void EndTutorial5();
    void EndTutorial6();
    void EndTutorial7();
};

}  // namespace game
