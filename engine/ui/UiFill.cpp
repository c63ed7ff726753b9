#include "engine/ui/UiFill.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Where the ray from the square's centre at `degrees` leaves the unit square.
Vec2 BoundaryPoint(float degrees) {
    float r = degrees * kDeg2Rad;
    Vec2 d{std::cos(r), std::sin(r)};
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

// A wedge of at most 180 degrees from `a` to `b` (a < b), counter-clockwise, clipped to the square.
ConvexPolygon Wedge(float a, float b) {
    ConvexPolygon poly;
    poly.Add({0.5f, 0.5f});
    poly.Add(BoundaryPoint(a));
    // Square corners sit at 45 + 90k degrees; include those strictly inside the wedge.
    for (float corner = 45 + 90 * std::ceil((a - 45) / 90); corner < b; corner += 90)
        if (corner > a) poly.Add(BoundaryPoint(corner));
    poly.Add(BoundaryPoint(b));
    return poly;
}

constexpr float kSeamOverlap = 0.25f;  // degrees

}  // namespace

FillPieces FillPolygons(const FillSettings& fill) {
    FillPieces out;
    auto quad = [&](float x0, float y0, float x1, float y1) {
        out.rectangle = true;
        ConvexPolygon& p = out.pieces[out.count++];
        p.Add({x0, y0});
        p.Add({x1, y0});
        p.Add({x1, y1});
        p.Add({x0, y1});
    };
    float f = Clamp01(fill.amount);
    if (f <= 0) return out;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            float x0 = fill.origin == 1 ? 1 - f : 0, x1 = fill.origin == 1 ? 1 : f;
            quad(x0, 0, x1, 1);
            return out;
        }
        case FillMethod::Vertical: {
            float y0 = fill.origin == 1 ? 1 - f : 0, y1 = fill.origin == 1 ? 1 : f;
            quad(0, y0, 1, y1);
            return out;
        }
        case FillMethod::Radial360: {
            static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
            float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
            float sweep = 360 * f;
            // Counter-clockwise span [lo, hi]: a clockwise fill runs from the origin downwards.
            float lo = fill.clockwise ? start - sweep : start;
            float hi = fill.clockwise ? start : start + sweep;
            if (sweep >= 360) {
                quad(0, 0, 1, 1);
                return out;
            }
            // Convex pieces of up to 180 degrees; the second reaches a hair back into the first so
            // that no crack shows between them once drawn.
            out.pieces[out.count++] = Wedge(lo, std::min(hi, lo + 180));
            if (hi > lo + 180) {
                float overlap = std::min(kSeamOverlap, 360 - sweep);
                out.pieces[out.count++] = Wedge(lo + 180 - overlap, hi);
            }
            return out;
        }
    }
    return out;
}

}  // namespace eng
