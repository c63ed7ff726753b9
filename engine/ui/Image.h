#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiFill.h"

namespace eng {

// A sprite from the vector sprite library, or a plain rectangle of its colour when it has none.
// A filled image shows only the part of itself that its fill settings select.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };

    std::string sprite;  // empty: a plain colour rectangle
    Type type = Type::Simple;
    FillSettings fill;
    bool preserveAspect = false;  // fit the sprite's proportions inside the rectangle

    float fillAmount() const { return fill.amount; }
    void SetFillAmount(float amount) { fill.amount = Clamp01(amount); }
    // The element takes the sprite's size at the reference resolution (1 sprite unit = 100 px).
    // Nothing changes without a sprite or for an unknown one.
    void SetNativeSize();

    void Draw(UiPainter& painter) const override;
    // The rectangle (local space) the picture occupies: the element's, or the fitted one.
    UiRect drawnRect() const;
};

}  // namespace eng
