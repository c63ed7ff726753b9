#include "engine/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace eng::tess {

namespace {

Vec2 Rotate(Vec2 v, float cs, float sn) {
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

// A convex ring as a zigzag from its top point down both sides. Software rasterisers scan each
// triangle's bounding box, and a fan's long slivers span the whole shape; zigzag triangles are
// thin bands, so the work stays close to the shape's area.
void Fan(Mesh& m, size_t first, size_t count) {
    if (count < 3) return;
    const Vec2* p = m.positions.data() + first;
    size_t top = 0;
    for (size_t i = 1; i < count; ++i)
        if (p[i].y > p[top].y) top = i;
    size_t a = (top + 1) % count, b = (top + count - 1) % count;  // down either side
    m.indices.insert(m.indices.end(), {int(first + top), int(first + a), int(first + b)});
    // The steps down each side go in two runs: SDL's software path turns neighbouring triangles
    // that make an axis-aligned rectangle into a filled rectangle, rounded its own way, which can
    // leave a row of pixels open against the rest of the shape.
    static thread_local std::vector<int> otherSide;
    otherSide.clear();
    for (size_t done = 1; done < count - 2; ++done) {
        size_t na = (a + 1) % count, nb = (b + count - 1) % count;
        if (p[na].y >= p[nb].y) {
            m.indices.insert(m.indices.end(), {int(first + a), int(first + na), int(first + b)});
            a = na;
        } else {
            otherSide.insert(otherSide.end(), {int(first + b), int(first + a), int(first + nb)});
            b = nb;
        }
    }
    m.indices.insert(m.indices.end(), otherSide.begin(), otherSide.end());
}

float SignedArea(std::span<const Vec2> p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += Vec2::Cross(p[j], p[i]);
    return a * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
          d3 = Vec2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

int SegmentsFor(float radius, float pixelsPerUnit) {
    // About one segment per 8 px of arc keeps edges smooth without wasting triangles.
    float arc = 2 * kPi * std::fabs(radius) * pixelsPerUnit;
    return std::clamp(int(arc / 8.0f), 12, 64);
}

void Rect(Mesh& m, Vec2 center, Vec2 size, float degrees) {
    float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    Vec2 h = size * 0.5f;
    size_t first = m.positions.size();
    const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (Vec2 c : corners)
        m.positions.push_back(center + Rotate(c, cs, sn));
    Fan(m, first, 4);
}

void RoundRect(Mesh& m, Vec2 center, Vec2 size, float radius, float degrees, float pixelsPerUnit) {
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    if (radius <= 0) return Rect(m, center, size, degrees);
    float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    int perCorner = std::max(3, SegmentsFor(radius, pixelsPerUnit) / 4);
    size_t first = m.positions.size();
    const Vec2 centres[4] = {{h.x - radius, h.y - radius},
                             {-h.x + radius, h.y - radius},
                             {-h.x + radius, -h.y + radius},
                             {h.x - radius, -h.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= perCorner; ++i) {
            float a = (corner + float(i) / perCorner) * kPi * 0.5f;
            Vec2 p = centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius;
            m.positions.push_back(center + Rotate(p, cs, sn));
        }
    }
    Fan(m, first, m.positions.size() - first);
}

void Ellipse(Mesh& m, Vec2 center, Vec2 radii, float degrees, float pixelsPerUnit) {
    int n = SegmentsFor(std::max(std::fabs(radii.x), std::fabs(radii.y)), pixelsPerUnit);
    float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    size_t first = m.positions.size();
    for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * float(i) / n;
        Vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
        m.positions.push_back(center + Rotate(p, cs, sn));
    }
    Fan(m, first, size_t(n));
}

bool Polygon(Mesh& m, std::span<const Vec2> points) {
    size_t n = points.size();
    if (n < 3) return false;
    float area = SignedArea(points);
    if (std::fabs(area) < 1e-9f) return false;
    size_t first = m.positions.size();
    m.positions.insert(m.positions.end(), points.begin(), points.end());
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        convex = Vec2::Cross(b - a, c - b) * area >= 0;
    }
    if (convex) {
        Fan(m, first, n);
        return true;
    }
    // Ear clipping over a counter-clockwise ring of indices. Of the ears, the one with the
    // smallest box goes first: slivers across the whole shape cost a software rasteriser dearly.
    static thread_local std::vector<int> ring;
    ring.clear();
    for (size_t i = 0; i < n; ++i)
        ring.push_back(area > 0 ? int(i) : int(n - 1 - i));
    while (ring.size() > 3) {
        size_t k = ring.size(), best = k;
        float bestBox = 0;
        for (size_t i = 0; i < k; ++i) {
            int ia = ring[(i + k - 1) % k], ib = ring[i], ic = ring[(i + 1) % k];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (Vec2::Cross(b - a, c - b) <= 0) continue;
            bool ear = true;
            for (size_t j = 0; ear && j < k; ++j) {
                int p = ring[j];
                if (p != ia && p != ib && p != ic && InTriangle(points[p], a, b, c)) ear = false;
            }
            if (!ear) continue;
            float box = (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) *
                        (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
            if (best == k || box < bestBox) best = i, bestBox = box;
        }
        if (best == k) break;  // no ear left: a self-crossing ring; keep what was cut
        m.indices.push_back(int(first) + ring[(best + k - 1) % k]);
        m.indices.push_back(int(first) + ring[best]);
        m.indices.push_back(int(first) + ring[(best + 1) % k]);
        ring.erase(ring.begin() + long(best));
    }
    if (ring.size() == 3)
        for (int r : ring)
            m.indices.push_back(int(first) + r);
    return true;
}

void Strip(Mesh& m, std::span<const Vec2> points, std::span<const float> widths, bool closed) {
    size_t n = points.size();
    if (n < 2) return;
    size_t first = m.positions.size();
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 p = points[i];
        Vec2 dPrev = hasPrev ? (p - points[(i + n - 1) % n]).Normalized() : Vec2{};
        Vec2 dNext = hasNext ? (points[(i + 1) % n] - p).Normalized() : Vec2{};
        if (!hasPrev) dPrev = dNext;
        if (!hasNext) dNext = dPrev;
        Vec2 nPrev{-dPrev.y, dPrev.x}, nNext{-dNext.y, dNext.x};
        Vec2 miter = (nPrev + nNext).Normalized();
        if (miter == Vec2{}) miter = nNext;
        float cosHalf = Vec2::Dot(miter, nNext);
        // Past a sharp turn the mitre would spike out: cap it at twice the half width.
        float len = widths[i] * 0.5f / std::max(cosHalf, 0.5f);
        m.positions.push_back(p + miter * len);
        m.positions.push_back(p - miter * len);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        int a = int(first + 2 * s), b = int(first + 2 * ((s + 1) % n));
        m.indices.insert(m.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void Polyline(Mesh& m, std::span<const Vec2> points, float width, bool closed) {
    static thread_local std::vector<float> widths;
    widths.assign(points.size(), width);
    Strip(m, points, widths, closed);
}

}  // namespace eng::tess
