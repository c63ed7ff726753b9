// The headless blitter and SDL's software renderer draw one fixture scene alike: turned,
// mirrored, scaled, tinted, half-transparent and clipped sprites, a nine-slice, fills, text and
// a convex clip, compared pixel by pixel. Rounding may differ by a level or two; a turned
// copy's resampled edge may fall a pixel either side.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlDrawBackend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SurfaceDrawBackend.h"
#include "engine/render/TextCache.h"

using namespace eng;

namespace {

constexpr int kSize = 320;

// One target with its own back end and caches (textures belong to the back end that made them).
struct Side {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawBackend> backend;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<SpriteCache> sprites;
    std::unique_ptr<DrawList> list;

    explicit Side(bool viaSdl) {
        if (viaSdl) {
            renderer = SDL_CreateSoftwareRenderer(surface);
            backend = std::make_unique<SdlDrawBackend>(renderer);
        } else {
            backend = std::make_unique<SurfaceDrawBackend>(surface);
        }
        text = std::make_unique<TextCache>(backend.get());
        sprites = std::make_unique<SpriteCache>(backend.get());
        list = std::make_unique<DrawList>(backend.get(), text.get(), sprites.get());
    }
    ~Side() {
        list.reset();
        sprites.reset();
        text.reset();
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    template <class Draw>
    std::vector<Uint32> Frame(const Draw& draw) {
        backend->Clear({90, 90, 90, 255});
        list->Begin(kSize, kSize);
        draw(*list);
        list->Flush();
        if (renderer) SDL_RenderFlush(renderer);
        sprites->EndFrame();
        text->EndFrame();
        auto* p = static_cast<Uint32*>(surface->pixels);
        return {p, p + kSize * kSize};
    }
};

int Distance(Uint32 a, Uint32 b) {
    int d = 0;
    for (int shift : {0, 8, 16, 24})
        d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

// Within two pixels of another colour in the reference: where a resampled edge may move.
bool NearAnEdge(const std::vector<Uint32>& px, int x, int y) {
    Uint32 c = px[size_t(y * kSize + x)];
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int u = std::clamp(x + dx, 0, kSize - 1), v = std::clamp(y + dy, 0, kSize - 1);
            if (Distance(px[size_t(v * kSize + u)], c) > 2) return true;
        }
    return false;
}

Affine2 At(Vec2 centre, float degrees, Vec2 scale) {
    // Sprite units y up to pixels y down.
    return Affine2::TRS(centre, -degrees, {scale.x, -scale.y});
}

void FixtureScene(DrawList& l) {
    l.Sprite(SpriteLibrary::Get("people/head_light"), At({50, 50}, 0, {80, 80}));
    l.Sprite(SpriteLibrary::Get("gun/rifle"), At({160, 50}, 33, {110, 110}));
    l.Sprite(SpriteLibrary::Get("people/body"), At({270, 60}, 0, {-90, 90}), Color::Hex("#E94B3C"));
    l.Sprite(SpriteLibrary::Get("item/coin"), At({50, 150}, -70, {-120, 120}));
    l.Sprite(SpriteLibrary::Get("people/legs"), At({160, 150}, 0, {100, 100}),
             Color::Hex("#3D7FE0"), true);
    l.Sprite(SpriteLibrary::Get("ground/island_m"), At({270, 160}, 0, {40, 70}));
    l.Sprite(SpriteLibrary::Get("scenery/cloud"), At({60, 250}, 0, {70, 70}), Color{1, 1, 1, 0.5f});
    l.SpriteInRect(SpriteLibrary::Get("ui/panel"), {120, 210, 90, 50}, Color{1, 1, 1, 0.8f});
    // Clipped: only the clip's part of a scaled sprite shows.
    l.PushClip({220, 220, 60, 60});
    l.Sprite(SpriteLibrary::Get("item/coin"), At({250, 250}, 0, {320, 320}));
    l.PopClip();
    l.FillRect({10, 290, 300, 20}, Color{0.1f, 0.6f, 0.3f, 0.5f});
    l.FillCircle({300, 300}, 15, Color{1, 1, 0, 1});
    l.Text("Skyshot 砾湾 123", {110, 262, 200, 30},
           TextStyle{22, Color::Hex("#FFE680"), TextAlign::MiddleCenter, false});
    // A convex clip cuts sprites as textured triangles.
    const Vec2 wedge[] = {{140, 100}, {230, 100}, {185, 200}};
    l.SetConvexClip(wedge);
    l.Sprite(SpriteLibrary::Get("item/coin"), At({185, 125}, 10, {330, 330}), Color{1, 1, 1, 0.9f});
    l.SetConvexClip({});
}

}  // namespace

TEST(RenderBackends, TheBlitterDrawsWhatSdlsSoftwareRendererDraws) {
    SpriteLibrary::SetRoot(rendertest::GameSprites());
    Side sdl(true), ours(false);
    ASSERT_TRUE(sdl.renderer);
    std::vector<Uint32> want = sdl.Frame(FixtureScene), got = ours.Frame(FixtureScene);
    int drawn = 0, close = 0, edges = 0, apart = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            size_t i = size_t(y * kSize + x);
            drawn += want[i] != 0xFF5A5A5Au;
            int d = Distance(want[i], got[i]);
            if (d <= 2)
                ++close;
            else if (NearAnEdge(want, x, y))
                ++edges;
            else
                ++apart;
        }
    ASSERT_GT(drawn, kSize * kSize / 3) << "the fixture scene drew";
    EXPECT_LE(apart, 10) << "pixels away from any edge differ by more than two levels";
    EXPECT_LE(edges, drawn / 50) << "edge pixels moved";
    EXPECT_GE(close, kSize * kSize * 99 / 100);
    // Both went through their caches: nothing fell back to triangles.
    EXPECT_EQ(ours.list->spriteFallbacks(), 0u);
}

// The blitter refills only what the frame before drew over: every kind of draw in the fixture
// must be wiped by the next clear, and drawing it again gives the same pixels.
TEST(RenderBackends, TheNextClearWipesEverythingTheBlitterDrew) {
    SpriteLibrary::SetRoot(rendertest::GameSprites());
    Side ours(false);
    const std::vector<Uint32> first = ours.Frame(FixtureScene);
    const std::vector<Uint32> empty = ours.Frame([](DrawList&) {});
    EXPECT_EQ(std::count(empty.begin(), empty.end(), 0xFF5A5A5Au), ptrdiff_t(empty.size()))
        << "pixels of the last frame were left behind";
    EXPECT_TRUE(ours.Frame(FixtureScene) == first);
    // Another colour fills the whole frame.
    ours.backend->Clear({1, 2, 3, 255});
    const auto* p = static_cast<const Uint32*>(ours.surface->pixels);
    EXPECT_EQ(std::count(p, p + kSize * kSize, 0xFF010203u), ptrdiff_t(kSize) * kSize);
}

// Boxes drawn side by side along the same rows, in every order, near and apart: a row keeps
// two spans to refill, and whatever it joins, the next clear leaves nothing behind.
TEST(RenderBackends, TheNextClearWipesBoxesDrawnApartAlongARow) {
    const int xs[][5] = {{10, 100, 200, 50, 290},
                         {290, 10, 150, 140, 60},
                         {150, 10, 290, 30, 270},
                         {100, 104, 300, 0, 200}};
    Side ours(false);
    for (const auto& order : xs) {
        ours.Frame([&](DrawList& l) {
            for (int k = 0; k < 5; ++k)
                l.FillRect({float(order[k]), float(20 + 7 * k), 12, 40}, Color{1, 0, 0, 1});
        });
        const std::vector<Uint32> empty = ours.Frame([](DrawList&) {});
        EXPECT_EQ(std::count(empty.begin(), empty.end(), 0xFF5A5A5Au), ptrdiff_t(empty.size()))
            << "boxes at " << order[0] << ", " << order[1] << ", " << order[2] << "...";
    }
}
