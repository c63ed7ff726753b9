// Triangles filled straight into the headless surface: coverage by pixel centre, no seam where
// translucent triangles meet, corner colours interpolated, the clip respected.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/render/SurfaceTriangles.h"

using namespace eng;

namespace {

// An 8 by 8 surface that starts opaque black, so an untouched pixel reads 0xFF000000. The member
// is built before the constructor body runs, so the fill already has a surface to work on.
struct Target {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    Target() { SDL_FillRect(surface.get(), nullptr, 0xFF000000u); }
    uint32_t At(int x, int y) const {
        // The pitch counts bytes and a pixel takes four, so At(1, 2) with a pitch of 32 reads
        // element 2 * 32 / 4 + 1 = 17.
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

SDL_Vertex V(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

}  // namespace

TEST(SurfaceTriangles, HalfRedSquareHasNoSeamAndStopsAtTheClip) {
    // Alpha 128 over black leaves red at 255 * 128 / 255 = 128, or 0x80. A diagonal pixel filled
    // by both triangles would come out near 0xC0, and one filled by neither would stay black.
    const SDL_Color halfRed{255, 0, 0, 128};
    // A square as two triangles meeting on the diagonal through pixel centres.
    const SDL_Vertex square[] = {V(0, 0, halfRed), V(8, 0, halfRed), V(8, 8, halfRed),
                                 V(0, 8, halfRed)};
    const int both[] = {0, 1, 2, 0, 2, 3};
    Target t;
    ASSERT_TRUE(FillTriangles(t.surface.get(), nullptr, square, both));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(t.At(x, y), 0xFF800000u) << "blended once at " << x << "," << y;

    Target clipped;
    // Covers columns and rows 2 to 4, so (1, 2) and (5, 4) lie one pixel outside it.
    SDL_Rect clip{2, 2, 3, 3};
    ASSERT_TRUE(FillTriangles(clipped.surface.get(), &clip, square, both));
    EXPECT_EQ(clipped.At(2, 2), 0xFF800000u);
    EXPECT_EQ(clipped.At(4, 4), 0xFF800000u);
    EXPECT_EQ(clipped.At(1, 2), 0xFF000000u);
    EXPECT_EQ(clipped.At(5, 4), 0xFF000000u);
}

TEST(SurfaceTriangles, CornerColoursBlendAcrossAndEitherWindingFills) {
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const SDL_Vertex band[] = {V(0, 0, red), V(8, 0, blue), V(8, 8, blue), V(0, 8, red)};
    const int clockwise[] = {0, 1, 2, 0, 2, 3}, counter[] = {0, 2, 1, 0, 3, 2};
    for (const int* order : {clockwise, counter}) {
        Target t;
        ASSERT_TRUE(FillTriangles(t.surface.get(), nullptr, band, std::span<const int>(order, 6)));
        // Pixel 4 has its centre at 4.5 / 8 = 0.56 of the way across: red near 112 and blue near
        // 143, a gap of about 32. The outer pixels keep about 239 of their own corner colour.
        uint32_t left = t.At(0, 4), middle = t.At(4, 4), right = t.At(7, 4);
        EXPECT_GT(left >> 16 & 0xFF, 220u);
        EXPECT_GT(right & 0xFF, 220u);
        EXPECT_NEAR(int(middle >> 16 & 0xFF), int(middle & 0xFF), 40) << "about half way";
    }
    // A degenerate triangle and an index past the vertices draw nothing.
    Target t;
    // The first triangle repeats a corner and has no area; the second names index 9 where there
    // are four vertices. The call still returns true.
    const int bad[] = {0, 0, 1, 0, 1, 9};
    ASSERT_TRUE(FillTriangles(t.surface.get(), nullptr, band, bad));
    EXPECT_EQ(t.At(4, 0), 0xFF000000u);
}
