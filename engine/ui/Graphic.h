#pragma once
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace eng {

class UiPainter;

// Something a canvas draws in an element's rectangle. Its colour is the authored (and tweened)
// one; the tint is a multiplier that a button's state transition owns.
class Graphic : public Component {
  public:
    Graphic() { MarkKind(ComponentKind::Graphic); }

    Color color;
    Color tint;
    bool raycastTarget = true;

    Color drawColor() const { return color * tint; }
    RectTransform* rectTransform() const;
    UiRect rect() const;  // in the element's local space
    // Whether a point of the element's local space hits it.
    virtual bool Raycast(Vec2 local) const { return rect().Contains(local); }
    virtual void Draw(UiPainter& painter) const = 0;
};

template <>
struct ComponentKindOf<Graphic> {
    static constexpr bool known = true;
    static constexpr ComponentKind kind = ComponentKind::Graphic;
};

}  // namespace eng
