// The blitter's copies blend every texel as SDL_BLENDMODE_BLEND does with modulation, each
// product truncated, whichever path a copy takes: indexed or ARGB texels, unscaled, scaled,
// mirrored or turned, four pixels at a time or one; and an indexed texture drawn in one tint
// after another takes each tint.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelBlit.h"
#include "engine/render/PixelTexture.h"

using namespace eng;

namespace {

constexpr uint32_t kTexel = 0xAA50C8F0u;  // alpha 170
constexpr uint32_t kBackground = 0xC0306090u;
constexpr int kWidth = 300;

// A texture whose first row is kTexel throughout; its second row has `colours` colours, so a
// texture of more than 256 is held as ARGB and one of fewer as a palette.
PixelTexture MakeTexture(int colours) {
    std::vector<uint32_t> texels(size_t(kWidth) * 2, kTexel);
    for (int x = 0; x < kWidth; ++x)
        texels[size_t(kWidth + x)] = 0xFF000000u | uint32_t(x % colours) * 0x010305u;
    return PixelTexture(kWidth, 2, std::move(texels));
}

uint32_t Expected(uint32_t t, SDL_Color m, uint32_t d) {
    const uint32_t a = (t >> 24) * m.a / 255;
    const uint32_t tint[3] = {m.b, m.g, m.r};
    uint32_t out = (a + (d >> 24) * (255 - a) / 255) << 24;
    for (int k = 0; k < 3; ++k) {
        const uint32_t c = (t >> (8 * k) & 0xFF) * tint[k] / 255, dc = d >> (8 * k) & 0xFF;
        out |= (c * a / 255 + dc * (255 - a) / 255) << (8 * k);
    }
    return out;
}

}  // namespace

TEST(RenderBlit, EveryCopyPathBlendsTheTintedTexelAlike) {
    PixelTexture indexed = MakeTexture(8), argb = MakeTexture(kWidth);
    ASSERT_TRUE(indexed.indexed());
    ASSERT_FALSE(argb.indexed());
    struct Path {
        const char* name;
        SDL_Rect src, dst;
        SDL_RendererFlip flip;
        double degrees;
    };
    // Odd widths leave single pixels after the groups of four.
    const Path paths[] = {
        {"unscaled", {0, 0, 13, 1}, {3, 2, 13, 1}, SDL_FLIP_NONE, 0},
        {"scaled", {0, 0, 7, 1}, {3, 2, 23, 5}, SDL_FLIP_NONE, 0},
        {"mirrored", {0, 0, 11, 1}, {3, 2, 11, 3}, SDL_FLIP_HORIZONTAL, 0},
        {"turned", {0, 0, 9, 1}, {3, 2, 17, 9}, SDL_FLIP_NONE, 180},
    };
    // Translucent texels alone, under an alpha, a colour, both; twice over, so a texture's
    // tinted palette is made again for each tint.
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 217}, {90, 200, 30, 255},
                               {255, 120, 60, 100},  {255, 255, 255, 255}, {90, 200, 30, 255}};
    for (const PixelTexture* texture : {&indexed, &argb})
        for (const Path& p : paths)
            for (SDL_Color m : tints) {
                // A plain unscaled copy keeps SDL's plain blit's own rounding for single pixels.
                if (p.src.w == p.dst.w && p.src.h == p.dst.h && m.a == 255 && m.r == 255 &&
                    m.g == 255 && m.b == 255)
                    continue;
                std::vector<uint32_t> px(32 * 16, kBackground);
                const PixelTarget target{px.data(), 32, 32, 16};
                const PixelClip clip{0, 0, 32, 16};
                if (p.degrees == 0)
                    BlitCopy(target, clip, *texture, p.src, p.dst, p.flip, m);
                else
                    BlitTurned(target, clip, *texture, p.src, p.dst, p.degrees,
                               {p.dst.w / 2.0f, p.dst.h / 2.0f}, p.flip, m);
                const std::string what = std::string(texture->indexed() ? "indexed " : "ARGB ") +
                                         p.name + " tint " + std::to_string(m.r) + "," +
                                         std::to_string(m.g) + "," + std::to_string(m.b) + "," +
                                         std::to_string(m.a);
                // The rectangle's inside (a turned copy's edge pixels may fall either side).
                const int inset = p.degrees == 0 ? 0 : 1;
                int wrong = 0;
                for (int y = p.dst.y + inset; y < p.dst.y + p.dst.h - inset; ++y)
                    for (int x = p.dst.x + inset; x < p.dst.x + p.dst.w - inset; ++x)
                        wrong += px[size_t(y * 32 + x)] != Expected(kTexel, m, kBackground);
                EXPECT_EQ(wrong, 0) << what;
                EXPECT_EQ(px[0], kBackground) << what << ": outside the rectangle";
            }
}

// Clear texels, whatever colour they carry, leave the pixels under them as they were: alone,
// in runs shorter and longer than the groups a copy skips, between translucent ones.
TEST(RenderBlit, ClearTexelsLeaveThePixelsBe) {
    constexpr int kRow = 61;
    auto clearAt = [](int x) { return x % 7 == 3 || (x >= 20 && x < 42); };
    for (int colours : {8, kWidth}) {
        std::vector<uint32_t> texels(size_t(kWidth) * 2, kTexel);
        for (int x = 0; x < kRow; ++x)
            if (clearAt(x)) texels[size_t(x)] = uint32_t(x) * 0x00030507u;  // alpha 0
        for (int x = 0; x < kWidth; ++x)
            texels[size_t(kWidth + x)] = 0xFF000000u | uint32_t(x % colours) * 0x010305u;
        const PixelTexture texture(kWidth, 2, std::move(texels));
        ASSERT_EQ(texture.indexed(), colours <= 256);
        for (SDL_Color m : {SDL_Color{255, 255, 255, 255}, SDL_Color{90, 200, 30, 140}}) {
            std::vector<uint32_t> px(kRow + 8, kBackground);
            BlitCopy({px.data(), int(px.size()), int(px.size()), 1}, {0, 0, int(px.size()), 1},
                     texture, {0, 0, kRow, 1}, {4, 0, kRow, 1}, SDL_FLIP_NONE, m);
            int wrong = 0;
            for (int x = 0; x < kRow; ++x) {
                // A plain copy's pixels past its last group of four round as SDL's plain blit.
                if (m.a == 255 && x >= kRow - kRow % 4) continue;
                const uint32_t want = clearAt(x) ? kBackground : Expected(kTexel, m, kBackground);
                wrong += px[size_t(x + 4)] != want;
            }
            EXPECT_EQ(wrong, 0) << colours << " colours, tint alpha " << int(m.a);
        }
    }
}

// A texture rewritten in place (a counter's next value) draws its new texels, though its
// tint is the one its last copy used.
TEST(RenderBlit, ARewrittenTextureDrawsItsNewTexels) {
    PixelTexture texture = MakeTexture(8);
    const SDL_Color tint{90, 200, 30, 140};
    std::vector<uint32_t> px(16, kBackground);
    const PixelTarget target{px.data(), 16, 16, 1};
    BlitCopy(target, {0, 0, 16, 1}, texture, {0, 0, 9, 1}, {0, 0, 9, 1}, SDL_FLIP_NONE, tint);
    ASSERT_EQ(px[0], Expected(kTexel, tint, kBackground));
    constexpr uint32_t kOther = 0xC8F05010u;
    std::vector<uint32_t> texels(size_t(kWidth) * 2, kOther);
    ASSERT_TRUE(texture.Rewrite(texels.data(), kWidth * 4));
    std::fill(px.begin(), px.end(), kBackground);
    BlitCopy(target, {0, 0, 16, 1}, texture, {0, 0, 9, 1}, {0, 0, 9, 1}, SDL_FLIP_NONE, tint);
    EXPECT_EQ(px[0], Expected(kOther, tint, kBackground));
    EXPECT_EQ(px[8], Expected(kOther, tint, kBackground));
}
