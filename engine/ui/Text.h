#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace eng {

// A UTF-8 string drawn in the element's rectangle; lines break at '\n', and at the rectangle's
// width when wrap is set (otherwise a long line runs past the sides). A drop shadow is a second
// Text behind it. Texts do not take the pointer unless asked to, so a label never hides the
// button under it.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    // The text table's key the text was built from (empty: a literal text). A change of language
    // gives the text its key's new value (TextTable::Relocalize).
    std::string textKey;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    // A ring of the text in this colour, outlineWidth reference pixels round every glyph, drawn
    // under it: white words stay readable over a sky, a tree or a boss alike. Its alpha follows
    // the text's (faster), so a fading text takes its outline along. Width 0 draws none.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    void Draw(UiPainter& painter) const override;
};

}  // namespace eng
