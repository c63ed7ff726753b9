#pragma once
#include "engine/object/Math.h"

namespace eng {

// How a canvas designed at the reference resolution is scaled to the real screen.
//  - Expand (the default): the whole reference rectangle stays visible; the canvas grows along the
//    axis where the screen has room to spare. A portrait layout keeps every element on screen on
//    a squat tablet (extra width) and on a tall phone (extra height), at the cost of margins.
//  - Shrink: the canvas is never larger than the reference; elements may leave the screen.
//  - MatchWidthOrHeight: a blend, in log space, of matching the width (match 0) and matching the
//    height (match 1), for layouts that pin to one axis.
enum class ScaleMode { Expand, Shrink, MatchWidthOrHeight };

struct CanvasScaler {
    ScaleMode mode = ScaleMode::Expand;
    Vec2 referenceResolution{1080, 1920};
    float match = 0;  // MatchWidthOrHeight only

    // Screen pixels per canvas unit.
    float ScaleFactor(Vec2 screen) const;
};

}  // namespace eng
