#include "engine/ui/Text.h"

#include "engine/ui/UiLayout.h"

namespace eng {

void Text::Draw(UiPainter& painter) const {
    Color c = drawColor();
    if (c.a <= 0 || text.empty() || fontSize <= 0) return;
    painter.Text(text, fontSize, c, alignment, wrap, rect(), UiLayout::LocalToScreen(transform()));
}

}  // namespace eng
