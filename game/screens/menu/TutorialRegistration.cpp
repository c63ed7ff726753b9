// The tutorial and its pointing hands in the component registry, with the fields their layout
// (assets/templates/Ui/UiTutorial.json) sets.
#include "engine/assets/FieldBinding.h"
#include "engine/ui/Image.h"
#include "game/screens/Register.h"
#include "game/screens/menu/Hand.h"
#include "game/screens/menu/UiTutorial.h"

namespace game {

void RegisterTutorial() {
    // Hand does nothing without handtf and handimage, while an unset post1 drops the move and an
    // unset Effect the ripple. TargetButton is a path in plain text, not a reference, and is
    // looked up anew in each cycle.
    eng::RegisterComponent<Hand>("Hand")
        .Field("Effect", &Hand::Effect)
        .Field("handimage", &Hand::handimage)
        .Field("post1", &Hand::post1)
        .Field("post2", &Hand::post2)
        .Field("handtf", &Hand::handtf)
        .Field("TargetButton", &Hand::TargetButton);
    using T = UiTutorial;
    // The keys are spelled exactly like the members, uneven capitals included (Tutorial1 but
    // tutorial5, hand5 but Hand6), and the layout must use the same spelling.
    eng::RegisterComponent<T>("UiTutorial")
        .Field("ParentTutorial1", &T::ParentTutorial1)
        .Field("Tutorial1", &T::Tutorial1)
        .Field("hand1", &T::hand1)
        .Field("ParentTutorial2", &T::ParentTutorial2)
        .Field("Tutorial2", &T::Tutorial2)
        .Field("hand2", &T::hand2)
        .Field("Tutorial3", &T::Tutorial3)
        .Field("hand3", &T::hand3)
        .Field("Tutorial4", &T::Tutorial4)
        .Field("hand4", &T::hand4)
        .Field("ParentTutorial5", &T::ParentTutorial5)
        .Field("tutorial5", &T::tutorial5)
        .Field("hand5", &T::hand5)
        .Field("Tutorial6", &T::Tutorial6)
        .Field("Hand6", &T::Hand6)
        .Field("Tutorial7", &T::Tutorial7)
        .Field("hand7", &T::hand7);
}

}  // namespace game
