#pragma once

namespace eng {

// Adds the readers of Canvas, Image, Text, Button, PageScroller and RectMask to the component
// registry and plugs the canvas pass into the renderer. The application calls it once at start.
//
// Their JSON keys (all optional; colours are "#RRGGBB[AA]", [r, g, b(, a)] or a palette name):
//   Canvas       sortOrder (int), overrideSorting (bool), scaleMode ("Expand" | "Shrink" |
//                "MatchWidthOrHeight"), match (0..1), referenceResolution ([w, h])
//   Image        sprite (a vector sprite name; none: a plain rectangle), color, raycastTarget,
//                fill (an object: the image is filled): { method ("Horizontal" | "Vertical" |
//                "Radial360"), origin (int), amount (0..1), clockwise (bool) },
//                preserveAspect (bool), nativeSize (true: the rect takes the sprite's size)
//   Text         text (a literal) or textKey (a key of the text tables, TextTable.h) with
//                textArgs (strings for its placeholders, "{0}"...), fontSize (int), color, alignment ("UpperLeft" ... "MiddleCenter" ... "LowerRight"),
//                wrap (bool), raycastTarget (default false), outlineColor and outlineWidth
//                (reference pixels; 0, the default, draws no ring round the glyphs)
//   Button       interactable, normalColor, pressedColor, disabledColor, targetGraphic (a path to
//                an object with an Image or Text; default: the graphic on the button's object)
//   PageScroller startingPage (int), pageSpacing, snapDuration, flickSpeed
//   RectMask     (no keys)
void RegisterUiComponents();

}  // namespace eng
