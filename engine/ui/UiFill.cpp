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

// A wedge of at most 90 degrees from `a` to `b` (a < b), counter-clockwise, clipped to the square.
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

void ClipAgainstEdge(const std::vector<Vec2>& in, Vec2 a, Vec2 b, std::vector<Vec2>& out) {
    out.clear();
    Vec2 edge = b - a;
    auto side = [&](Vec2 p) { return Vec2::Cross(edge, p - a); };
    for (size_t i = 0; i < in.size(); ++i) {
        Vec2 p = in[i], q = in[(i + 1) % in.size()];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
}

}  // namespace

FillPieces FillPolygons(const FillSettings& fill) {
    FillPieces out;
    auto quad = [&](float x0, float y0, float x1, float y1) {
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
            for (float a = lo; a < hi - 1e-4f && out.count < 5; a += 90)
                out.pieces[out.count++] = Wedge(a, std::min(a + 90, hi));
            return out;
        }
    }
    return out;
}

void ClipTriangle(const Vec2 tri[3], const ConvexPolygon& clip, std::vector<Vec2>& out,
                  ClipScratch& scratch) {
    // Work counter-clockwise whatever the triangle's winding.
    std::vector<Vec2>& poly = scratch.a;
    poly.clear();
    bool ccw = Vec2::Cross(tri[1] - tri[0], tri[2] - tri[0]) >= 0;
    poly.push_back(tri[0]);
    poly.push_back(ccw ? tri[1] : tri[2]);
    poly.push_back(ccw ? tri[2] : tri[1]);
    for (int i = 0; i < clip.count && poly.size() >= 3; ++i) {
        ClipAgainstEdge(poly, clip.points[i], clip.points[(i + 1) % clip.count], scratch.b);
        poly.swap(scratch.b);
    }
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

}  // namespace eng
