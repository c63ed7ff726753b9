/*
 * Turns a collider's local circles, outlines and chains into shapes in the body's frame that Box2D
 * will accept. Reset supplies the mapping and clears the old results; each public method then maps
 * its points, drops what is too small, and appends to shapes_. Polygon cleans and orients an
 * outline, then hands Convex either the whole or triangles cut from it, and Convex makes the last
 * checks. points_ and ring_ are scratch space kept between calls, so one builder serves one caller
 * at a time.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

namespace eng {

namespace {
// Box2D welds corners closer than half a slop and aborts on a polygon left with no area.
constexpr float kWeld = 0.5f * b2_linearSlop;
// One square millimetre when units are metres. It also serves as the tolerance for Cross when
// judging corners.
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;

// Twice the signed area of triangle o, a, b: positive when the path turns left. (0, 0), (1, 0),
// (0, 1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

// Shoelace sum: a unit square gives 1 counter-clockwise and -1 clockwise.
float SignedArea(const b2Vec2* v, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i)
        area += b2Cross(v[i], v[(i + 1) % n]);
    return 0.5f * area;
}

// Needs a, b, c counter-clockwise. A point on the border counts as inside.
bool Inside(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

void ShapeBuilder::Convex(const b2Vec2* in, int n) {
    // Weld, then the hull (monotone chain), dropping collinear corners.
    b2Vec2 pts[b2_maxPolygonVertices];
    int m = 0;
    for (int i = 0; i < n && m < b2_maxPolygonVertices; ++i) {
        bool near = false;
        for (int j = 0; j < m && !near; ++j)
            near = b2DistanceSquared(in[i], pts[j]) < kWeld * kWeld;
        if (!near) pts[m++] = in[i];
    }
    if (m < 3) return;
    std::sort(pts, pts + m,
              [](b2Vec2 p, b2Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    // The chain passes along the bottom and back over the top, so it needs more room than the
    // final corners.
    b2Vec2 hull[2 * b2_maxPolygonVertices];
    int k = 0;
    for (int i = 0; i < m; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // `lower` stops the return pass from popping corners of the finished bottom chain.
    for (int i = m - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // The return pass ends on the starting corner again. A square leaves k at 5, which makes 4
    // corners.
    int count = k - 1;
    if (count < 3 || SignedArea(hull, count) < kMinArea) return;
    ShapeDesc& s = shapes_.emplace_back();
    s.kind = ShapeDesc::Kind::Polygon;
    s.count = count;
    std::copy(hull, hull + count, s.v);
}

void ShapeBuilder::Circle(Vec2 center, float radius) {
    Vec2 c = toBody_.Apply(center);
    // The lengths of the two mapped axes. Scaled by 2 and 3, radius 0.5 becomes 1.5.
    float sx = std::hypot(toBody_.a, toBody_.b), sy = std::hypot(toBody_.c, toBody_.d);
    float r = radius * std::max(sx, sy);
    // The negated comparison also drops a NaN radius.
    if (!(r >= kMinRadius) || !std::isfinite(c.x) || !std::isfinite(c.y)) return;
    ShapeDesc& s = shapes_.emplace_back();
    s.kind = ShapeDesc::Kind::Circle;
    s.count = 1;
    s.v[0] = {c.x, c.y};
    s.radius = r;
}

void ShapeBuilder::Edges(std::span<const Vec2> points) {
    // Adding to i, rather than subtracting from the size, keeps an empty span from wrapping round.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = toBody_.Apply(points[i]), b = toBody_.Apply(points[i + 1]);
        // Later segments keep their own ends, so skipping a short one leaves a gap no wider than
        // the slop.
        if (!((b - a).Length() > b2_linearSlop)) continue;
        ShapeDesc& s = shapes_.emplace_back();
        s.kind = ShapeDesc::Kind::Edge;
        s.count = 2;
        s.v[0] = {a.x, a.y};
        s.v[1] = {b.x, b.y};
    }
}

void ShapeBuilder::Polygon(std::span<const Vec2> outline) {
    points_.clear();
    for (Vec2 p : outline) {
        Vec2 q = toBody_.Apply(p);
        b2Vec2 v{q.x, q.y};
        // One point that is not finite discards the whole outline.
        if (!v.IsValid()) return;
        if (points_.empty() || b2DistanceSquared(points_.back(), v) >= kWeld * kWeld)
            points_.push_back(v);
    }
    // Outlines that repeat their first point at the end lose the repeat here.
    while (points_.size() > 1 && b2DistanceSquared(points_.back(), points_.front()) < kWeld * kWeld)
        points_.pop_back();
    int n = int(points_.size());
    if (n < 3) return;
    float area = SignedArea(points_.data(), n);
    if (std::fabs(area) < kMinArea) return;
    // The corner tests below all expect counter-clockwise order.
    if (area < 0) std::reverse(points_.begin(), points_.end());

    bool convex = true;
    // The slack lets nearly straight corners pass as convex; Convex irons them out.
    for (int i = 0; i < n && convex; ++i)
        convex = Cross(points_[i], points_[(i + 1) % n], points_[(i + 2) % n]) >= -kMinArea;
    if (convex && n <= b2_maxPolygonVertices) {
        Convex(points_.data(), n);
        return;
    }

    // Ear clipping over the counter-clockwise outline.
    ring_.resize(n);
    for (int i = 0; i < n; ++i)
        ring_[i] = i;
    // Each pass removes exactly one corner, so even a tangled outline finishes. The L (0, 0), (2,
    // 0), (2, 1), (1, 1), (1, 2), (0, 2) takes three cuts and the last triangle, four in all. Its
    // first corner is refused at first because (1, 1) lies on the triangle's far side.
    while (ring_.size() > 3) {
        int m = int(ring_.size());
        int ear = -1, flat = -1;
        for (int i = 0; i < m && ear < 0; ++i) {
            b2Vec2 a = points_[ring_[(i + m - 1) % m]], b = points_[ring_[i]],
                   c = points_[ring_[(i + 1) % m]];
            // A corner that turns right or barely turns cannot be an ear; the first is kept as a
            // fallback.
            if (Cross(a, b, c) <= kMinArea) {
                if (flat < 0) flat = i;
                continue;
            }
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                b2Vec2 p = points_[ring_[j]];
                // Compared by position, so an outline that visits a point twice does not block its
                // own ear.
                if (p == a || p == b || p == c) continue;
                blocked = Inside(p, a, b, c);
            }
            if (!blocked) ear = i;
        }
        // No ear: a flat corner goes without a triangle; a tangled outline loses one corner.
        int cut = ear >= 0 ? ear : (flat >= 0 ? flat : 0);
        if (ear >= 0 || flat < 0) {
            b2Vec2 tri[3] = {points_[ring_[(cut + m - 1) % m]], points_[ring_[cut]],
                             points_[ring_[(cut + 1) % m]]};
            Convex(tri, 3);
        }
        ring_.erase(ring_.begin() + cut);
    }
    b2Vec2 tri[3] = {points_[ring_[0]], points_[ring_[1]], points_[ring_[2]]};
    Convex(tri, 3);
}

}  // namespace eng
