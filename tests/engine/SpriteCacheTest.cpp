// The sprite cache: cached sprites draw the pixels the triangles drew, tints never rasterise
// again, zooms keep the cache bounded, and what a texture cannot show falls back to triangles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SurfaceDrawBackend.h"

using namespace eng;

namespace {

// Two draw lists over one software surface: one through the cache, one with triangles only.
struct SpriteCacheTest : ::testing::Test {
    static constexpr int kSize = 320;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SurfaceDrawBackend backend{surface};
    SpriteCache cache{&backend};
    DrawList cached{&backend, nullptr, &cache};
    DrawList triangles{&backend, nullptr, nullptr};

    void SetUp() override { SpriteLibrary::SetRoot(rendertest::GameSprites()); }
    void TearDown() override {
        cache.Clear();
        SDL_FreeSurface(surface);
    }

    // Clears to a grey, draws one frame with the list and keeps its pixels.
    std::vector<Uint32> Draw(DrawList& list, const std::function<void(DrawList&)>& draw) {
        backend.Clear({90, 90, 90, 255});
        list.Begin(kSize, kSize);
        draw(list);
        list.Flush();
        cache.EndFrame();
        auto* p = static_cast<Uint32*>(surface->pixels);
        return {p, p + kSize * kSize};
    }
    // A pixel within two of one of another colour: a turned copy's resampled edge may fall a
    // pixel or two either side of where the triangles put it.
    static bool OnAnEdge(const std::vector<Uint32>& px, int x, int y) {
        Uint32 c = px[size_t(y * kSize + x)];
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Distance(px[size_t((y + dy) * kSize + x + dx)], c) > 24) return true;
        return false;
    }
    static int Distance(Uint32 a, Uint32 b) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        return d;
    }
};

struct Look {
    const char* name;
    const char* sprite;
    float degrees;
    Vec2 scale;  // pixels per unit on each axis; negative x mirrors
    Color tint;
    bool flipX;
};

}  // namespace

// Every pixel but a thin seam along the edges matches, however the sprite is turned or tinted.
TEST_F(SpriteCacheTest, CachedSpritesDrawThePixelsTheTrianglesDrew) {
    const Look looks[] = {
        {"plain", "people/head_light", 0, {100, 100}, {}, false},
        {"rotated", "gun/rifle", 33, {150, 150}, {}, false},
        {"mirrored by scale", "people/body", 0, {-100, 100}, Color::Hex("#E94B3C"), false},
        {"mirrored and turned", "item/coin", -70, {-160, 160}, {}, false},
        {"flipped by flag, tinted", "people/legs", 15, {120, 120}, Color::Hex("#3D7FE0"), true},
        {"stretched on one axis", "ground/island_m", 0, {60, 90}, {}, false},
        {"translucent parts", "scenery/cloud", 0, {80, 80}, {}, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        const VectorSprite& sprite = SpriteLibrary::Get(look.sprite);
        // Sprite units y up to pixels y down, around the middle of the surface.
        Affine2 m = Affine2::TRS({kSize / 2.0f, kSize / 2.0f}, -look.degrees,
                                 {look.scale.x, -look.scale.y});
        auto draw = [&](DrawList& l) { l.Sprite(sprite, m, look.tint, look.flipX); };
        std::vector<Uint32> a = Draw(cached, draw), b = Draw(triangles, draw);
        int covered = 0, inside = 0;
        for (int y = 2; y + 2 < kSize; ++y)
            for (int x = 2; x + 2 < kSize; ++x) {
                size_t i = size_t(y * kSize + x);
                covered += Distance(b[i], 0xFF5A5A5A) > 0;
                if (Distance(a[i], b[i]) <= 24 || OnAnEdge(b, x, y)) continue;
                ++inside;
            }
        ASSERT_GT(covered, 500);
        EXPECT_LE(inside, covered / 200) << inside << " pixels away from any edge differ";
    }
    EXPECT_EQ(cached.spriteFallbacks(), 0u);
}

TEST_F(SpriteCacheTest, SlicedSpritesMatchTheTrianglesAtAnySize) {
    struct Case {
        const char* sprite;
        Rect rect;
    };
    const Case cases[] = {
        {"ui/panel", {20, 40, 280, 200}},          {"ui/panel", {60, 60, 90, 240}},
        {"ui/panel", {10, 10, 300, 60}},      // lower than its borders: they shrink
        {"ui/bar_fill", {10, 100, 300, 60}},  // its borders meet: the cut row stretches
        {"ui/button_primary", {30, 80, 260, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(int(c.rect.h)));
        const VectorSprite& sprite = SpriteLibrary::Get(c.sprite);
        auto draw = [&](DrawList& l) { l.SpriteInRect(sprite, c.rect); };
        std::vector<Uint32> a = Draw(cached, draw), b = Draw(triangles, draw);
        int inside = 0;
        for (int y = 2; y + 2 < kSize; ++y)
            for (int x = 2; x + 2 < kSize; ++x)
                inside += Distance(a[size_t(y * kSize + x)], b[size_t(y * kSize + x)]) > 24 &&
                          !OnAnEdge(b, x, y);
        EXPECT_LE(inside, 10) << "pixels away from the outline differ";
    }
}

TEST_F(SpriteCacheTest, AColourChangeTintsWithoutRasterisingAgain) {
    SpriteLibrary::SetRoot(rendertest::FixtureSprites());
    const VectorSprite& white = SpriteLibrary::Get("test/white");
    Affine2 m{100, 0, 0, -100, 160, 160};
    auto centre = [&](Color tint) {
        return Draw(cached, [&](DrawList& l) { l.Sprite(white, m, tint); })[160 * kSize + 160];
    };
    EXPECT_EQ(centre(Color{1, 0, 0, 1}), 0xFFFF0000u);
    EXPECT_EQ(centre(Color{0, 0, 1, 1}), 0xFF0000FFu);
    Uint32 half = centre(Color{1, 1, 1, 0.5f});  // white at half over grey 90
    EXPECT_NEAR(int(half & 255), (255 + 90) / 2, 2);
    EXPECT_EQ(cache.rasterised(), 1u) << "one texture, tinted by modulation";
    EXPECT_EQ(cache.hits(), 2u);
    SpriteLibrary::SetRoot(rendertest::GameSprites());
}

// A zoom out and back many times over: a bucket per quarter octave at most, trimmed to budget.
TEST_F(SpriteCacheTest, ZoomingStaysBoundedAndRestsAtTheExactScale) {
    const VectorSprite& tree = SpriteLibrary::Get("ground/tree");
    auto frame = [&](float pixelsPerUnit) {
        Draw(cached, [&](DrawList& l) {
            l.Sprite(tree, {pixelsPerUnit, 0, 0, -pixelsPerUnit, 160, 200});
        });
    };
    for (int sweep = 0; sweep < 5; ++sweep)
        for (int i = 0; i <= 60; ++i)
            frame(100.0f * std::pow(0.24f, float(i < 30 ? i : 60 - i) / 30.0f));
    size_t buckets = size_t(std::ceil(std::log2(1 / 0.24f) * SpriteCache::kBucketsPerOctave)) + 1;
    EXPECT_LE(cache.size(), buckets);
    uint64_t afterFirstSweeps = cache.rasterised();
    for (int i = 0; i <= 60; ++i)
        frame(100.0f * std::pow(0.24f, float(i < 30 ? i : 60 - i) / 30.0f));
    EXPECT_EQ(cache.rasterised(), afterFirstSweeps) << "a repeated zoom finds its textures";

    // At rest the bucket is rasterised again at the very scale drawn.
    for (int i = 0; i < 6; ++i)
        frame(93);
    const SpriteCache::Entry* e = cache.Get(tree, 93, 93);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->scaleX, 93);

    // A budget smaller than one texture: past it, all but the last frames' textures go.
    size_t largest = size_t(e->width) * size_t(e->height);
    cache.SetBudget(largest / 2);
    for (int i = 0; i <= 60; ++i) {
        frame(100.0f * std::pow(0.24f, float(i) / 60.0f));
        EXPECT_LE(cache.pixels(), 2 * largest);
        EXPECT_LE(cache.size(), 3u);
    }
}

// A camera breathing between two nearby scales (one bucket) rests at each in turn: both
// textures are kept, so after the first swing nothing is rasterised again.
TEST_F(SpriteCacheTest, AScaleSwingingBetweenTwoRestsKeepsBoth) {
    const VectorSprite& tree = SpriteLibrary::Get("ground/tree");
    auto frame = [&](float pixelsPerUnit) {
        Draw(cached, [&](DrawList& l) {
            l.Sprite(tree, {pixelsPerUnit, 0, 0, -pixelsPerUnit, 160, 200});
        });
    };
    auto swing = [&] {
        for (float scale : {100.0f, 101.4f})
            for (int i = 0; i < 6; ++i)
                frame(scale);
    };
    swing();
    swing();
    uint64_t settled = cache.rasterised();
    for (int i = 0; i < 5; ++i)
        swing();
    EXPECT_EQ(cache.rasterised(), settled);
    EXPECT_FLOAT_EQ(cache.Get(tree, 101.4f, 101.4f)->scaleX, 101.4f);
}

TEST_F(SpriteCacheTest, ShearsDrawAQuadAndHugeSpritesFallBackToTriangles) {
    const VectorSprite& coin = SpriteLibrary::Get("item/coin");
    // A turned child under a parent stretched on x: the axes are no longer at right angles.
    Affine2 sheared = Affine2::TRS({160, 160}, 0, {2, 1}) * Affine2::TRS({}, 30, {300, -300});
    auto draw = [&](DrawList& l) { l.Sprite(coin, sheared); };
    std::vector<Uint32> a = Draw(cached, draw), b = Draw(triangles, draw);
    int inside = 0;
    for (int y = 2; y + 2 < kSize; ++y)
        for (int x = 2; x + 2 < kSize; ++x)
            inside += Distance(a[size_t(y * kSize + x)], b[size_t(y * kSize + x)]) > 24 &&
                      !OnAnEdge(b, x, y);
    EXPECT_LE(inside, 100);
    EXPECT_EQ(cached.spriteFallbacks(), 0u);
    Draw(cached, [&](DrawList& l) { l.Sprite(coin, Affine2{9000, 0, 0, -9000, 160, 160}); });
    EXPECT_EQ(cached.spriteFallbacks(), 1u) << "larger than a texture may be";
    EXPECT_EQ(cache.size(), 1u);
}
