/*
 * Checks the polygons a fill setting cuts from the unit square, by measuring and by sampling. Each
 * table row goes through FillPolygons; the summed area of the pieces must match the expected
 * share, and probe points tell which side was filled. Both checks are needed: a quarter swept the
 * wrong way round has the right area but fails on the probes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFill.h"

using namespace eng;

namespace {

// Shoelace sum: half the edge cross products, positive when the points run counter-clockwise.
float Area(const ConvexPolygon& p) {
    float a = 0;
    for (int i = 0; i < p.count; ++i)
        a += Vec2::Cross(p.points[i], p.points[(i + 1) % p.count]);
    return a / 2;
}

// Adds the pieces up separately, so an area shared by two pieces counts twice.
float Area(const FillPieces& f) {
    float a = 0;
    for (int i = 0; i < f.count; ++i) {
        EXPECT_GT(Area(f.pieces[i]), -1e-6f) << "piece " << i << " is not counter-clockwise";
        a += Area(f.pieces[i]);
    }
    return a;
}

// A point is inside a convex counter-clockwise piece when it lies left of each edge; the tolerance
// also accepts points on an edge.
bool Covers(const FillPieces& f, Vec2 p) {
    for (int i = 0; i < f.count; ++i) {
        const ConvexPolygon& poly = f.pieces[i];
        bool inside = true;
        for (int k = 0; k < poly.count && inside; ++k)
            inside = Vec2::Cross(poly.points[(k + 1) % poly.count] - poly.points[k],
                                 p - poly.points[k]) >= -1e-6f;
        if (inside) return true;
    }
    return false;
}

TEST(UiFillTest, FilledPartsByMethodAndOrigin) {
    struct Case {
        const char* what;
        FillSettings fill;
        // The partial radial rows use multiples of an eighth, where the swept area equals the
        // amount. In between it differs: 0.3 from the top would sweep 0.25 + 0.125 * tan(18
        // degrees), about 0.291 of the square.
        float area;
        Vec2 shown, hidden;
    } cases[] = {
        {"horizontal from the left",
         {FillMethod::Horizontal, 0, true, 0.3f},
         0.3f,
         {0.2f, 0.5f},
         {0.4f, 0.5f}},
        {"horizontal from the right",
         {FillMethod::Horizontal, 1, true, 0.3f},
         0.3f,
         {0.8f, 0.5f},
         {0.6f, 0.5f}},
        {"vertical from the bottom",
         {FillMethod::Vertical, 0, true, 0.5f},
         0.5f,
         {0.5f, 0.4f},
         {0.5f, 0.6f}},
        {"vertical from the top",
         {FillMethod::Vertical, 1, true, 0.25f},
         0.25f,
         {0.5f, 0.9f},
         {0.5f, 0.7f}},
        // Radial from the top, clockwise: a quarter is the top-right quadrant.
        {"radial quarter, top, clockwise",
         {FillMethod::Radial360, 2, true, 0.25f},
         0.25f,
         {0.7f, 0.9f},
         {0.3f, 0.9f}},
        {"radial quarter, top, counter-clockwise",
         {FillMethod::Radial360, 2, false, 0.25f},
         0.25f,
         {0.3f, 0.9f},
         {0.7f, 0.9f}},
        {"radial half from the bottom",
         {FillMethod::Radial360, 0, true, 0.5f},
         0.5f,
         {0.2f, 0.5f},
         {0.8f, 0.5f}},
        {"radial 5/8 from the right",
         {FillMethod::Radial360, 1, true, 0.625f},
         0.625f,
         {0.1f, 0.6f},
         {0.9f, 0.6f}},
        {"radial full", {FillMethod::Radial360, 3, true, 1}, 1, {0.01f, 0.99f}, {2, 2}},
        {"empty", {FillMethod::Radial360, 0, true, 0}, 0, {-1, -1}, {0.5f, 0.5f}},
        {"overfull clamps", {FillMethod::Horizontal, 0, true, 3}, 1, {0.99f, 0.5f}, {1.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        FillPieces f = FillPolygons(c.fill);
        bool straight = c.fill.method != FillMethod::Radial360 || c.fill.amount >= 1;
        EXPECT_EQ(f.rectangle, straight && c.area > 0) << c.what;
        EXPECT_NEAR(Area(f), c.area, 2e-3f) << c.what;  // radial pieces overlap a hair
        // A negative x marks a row with no visible point to probe.
        if (c.shown.x >= 0) {
            EXPECT_TRUE(Covers(f, c.shown)) << c.what;
        }
        EXPECT_FALSE(Covers(f, c.hidden)) << c.what;
    }
}

}  // namespace
