#pragma once
#include <string_view>

#include "engine/object/Math.h"
#include "engine/render/TextAlign.h"
#include "engine/ui/UiFill.h"
#include "engine/ui/UiRect.h"

namespace eng {

// The UI names the nine text places as its components do; they are the renderer's own.
using TextAnchor = TextAlign;

// What UI graphics draw with; the canvas pass implements it over the renderer. All output
// coordinates are screen pixels, y down.
class UiPainter {
  public:
    virtual ~UiPainter() = default;
    // Triangles of one colour, three points each.
    virtual void Triangles(const Vec2* points, size_t count, Color color) = 0;
    // A vector sprite fitted into a rectangle of an element's local space (stretched, nine-sliced
    // when the sprite says so, or uniformly scaled and centred with preserveAspect), showing only
    // the given pieces of the element's local space (all of it when `shown` is null).
    virtual void Sprite(std::string_view name, const UiRect& rect, const Affine2& localToScreen,
                        Color tint, bool preserveAspect, const FillPieces* shown) = 0;
    // A text laid in a rectangle of an element's local space, broken at its width if wrap is set;
    // with an outline, only the ring that wide round its glyphs (see TextStyle::outline).
    virtual void Text(std::string_view utf8, int fontSize, Color color, TextAnchor alignment,
                      bool wrap, const UiRect& rect, const Affine2& localToScreen,
                      float outline = 0) = 0;
};

}  // namespace eng
