#pragma once
#include "engine/object/Math.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Which part of an image a fill amount shows. Origins: horizontal 0 left, 1 right; vertical
// 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1;
};

// A convex polygon, counter-clockwise, in the unit square of an image (0,0 bottom-left, y up).
struct ConvexPolygon {
    Vec2 points[6];
    int count = 0;
    void Add(Vec2 p) { points[count++] = p; }
};

// The visible part of the unit square as convex pieces: none at amount 0, the whole square at 1.
// Radial pieces overlap by a quarter of a degree along their shared edge.
struct FillPieces {
    ConvexPolygon pieces[2];
    int count = 0;
    bool rectangle = false;  // one piece, an axis-aligned rectangle from min (0) to max (2)
};
FillPieces FillPolygons(const FillSettings& fill);

}  // namespace eng
