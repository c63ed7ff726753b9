#include "engine/ui/Text.h"

#include "engine/ui/UiLayout.h"

#include <cmath>

namespace eng {

void Text::Draw(UiPainter& painter) const {
    Color c = drawColor();
    if (c.a <= 0 || text.empty() || fontSize <= 0) return;
    UiRect r = rect();
    Affine2 toScreen = UiLayout::LocalToScreen(transform());
    Color ring = outlineColor;
    // The copies overlap: each is fainter, so that together they cover as much as one would.
    if (float a = ring.a * c.a; a < 1) ring.a = 1 - std::pow(1 - a, 1.0f / 8);
    if (outlineWidth > 0 && ring.a > 0) {
        // Eight copies round the glyphs: diagonal steps are shortened so the ring is even.
        const float w = outlineWidth, d = outlineWidth * 0.7071f;
        const Vec2 steps[8] = {{w, 0}, {-w, 0}, {0, w},  {0, -w},
                               {d, d}, {d, -d}, {-d, d}, {-d, -d}};
        for (Vec2 step : steps)
            painter.Text(text, fontSize, ring, alignment, wrap, {r.min + step, r.max + step},
                         toScreen);
    }
    painter.Text(text, fontSize, c, alignment, wrap, r, toScreen);
}

}  // namespace eng
