#pragma once
#include "engine/object/Component.h"

namespace eng {

// Clips what its element's children draw, and where they take the pointer, to the element's
// rectangle (its bounding box on the screen). A page scroller narrower than the screen wants one.
class RectMask : public Component {
  public:
    RectMask() { MarkKind(ComponentKind::RectMask); }
};

template <>
struct ComponentKindOf<RectMask> {
    static constexpr bool known = true;
    static constexpr ComponentKind kind = ComponentKind::RectMask;
};

}  // namespace eng
