#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng

namespace game {

// The tutorial's pointing hand: fades in at post2, moves to post1, taps (a ripple), fades out,
// and starts again, a cycle of 1.7 s.
class Hand : public eng::Component {
  public:
    eng::Ref<eng::Image> Effect;
    eng::Ref<eng::Image> handimage;
    eng::Ref<eng::Transform> post1, post2;
    eng::Ref<eng::Transform> handtf;
    // The button the hand taps, as the end of its path ("UiHome/ButtonStart"): while it is
    // shown, post1 and post2 follow it, so the hand points at the button wherever its screen
    // puts it. Empty: post1 stays where the layout puts it.
    std::string TargetButton;

    void Animation();
    void EndAnimation();

  private:
    void Cycle();
    void FollowTarget();
};

}  // namespace game
