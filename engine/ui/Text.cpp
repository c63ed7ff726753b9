#include "engine/ui/Text.h"

#include "engine/ui/UiLayout.h"

namespace eng {

void Text::Draw(UiPainter& painter) const {
    Color c = drawColor();
    if (c.a <= 0 || text.empty() || fontSize <= 0) return;
    UiRect r = rect();
    Affine2 toScreen = UiLayout::LocalToScreen(transform());
    Color ring = outlineColor;
    // The ring fades faster than the glyphs: a word fading out over it would turn grey.
    ring.a *= c.a * c.a * c.a;
    if (outlineWidth > 0 && ring.a > 0)
        painter.Text(text, fontSize, ring, alignment, wrap, r, toScreen, outlineWidth);
    painter.Text(text, fontSize, c, alignment, wrap, r, toScreen);
}

}  // namespace eng
