#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiFill.h"

using namespace eng;

namespace {

float Area(const ConvexPolygon& p) {
    float a = 0;
    for (int i = 0; i < p.count; ++i)
        a += Vec2::Cross(p.points[i], p.points[(i + 1) % p.count]);
    return a / 2;
}

float Area(const FillPieces& f) {
    float a = 0;
    for (int i = 0; i < f.count; ++i) {
        EXPECT_GT(Area(f.pieces[i]), -1e-6f) << "piece " << i << " is not counter-clockwise";
        a += Area(f.pieces[i]);
    }
    return a;
}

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
        EXPECT_NEAR(Area(f), c.area, 1e-4f) << c.what;
        if (c.shown.x >= 0) {
            EXPECT_TRUE(Covers(f, c.shown)) << c.what;
        }
        EXPECT_FALSE(Covers(f, c.hidden)) << c.what;
    }
}

TEST(UiFillTest, ClippingATriangleKeepsTheInsideWhateverItsWinding) {
    ConvexPolygon left;  // the left half of the square
    for (Vec2 p : {Vec2{0, 0}, Vec2{0.5f, 0}, Vec2{0.5f, 1}, Vec2{0, 1}})
        left.Add(p);
    ClipScratch scratch;
    for (bool clockwise : {false, true}) {
        Vec2 tri[3] = {{0, 0}, {1, 0}, {0, 1}};
        if (clockwise) std::swap(tri[1], tri[2]);
        std::vector<Vec2> out;
        ClipTriangle(tri, left, out, scratch);
        ASSERT_EQ(out.size() % 3, 0u);
        float area = 0;
        for (size_t i = 0; i < out.size(); i += 3)
            area += std::fabs(Vec2::Cross(out[i + 1] - out[i], out[i + 2] - out[i])) / 2;
        EXPECT_NEAR(area, 0.375f, 1e-5f);  // 0.5 minus the corner triangle right of x = 0.5
    }
}

}  // namespace
