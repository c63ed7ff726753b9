/*
 * Builds a line of text from single-glyph alpha bitmaps, each rasterised through SDL_ttf and kept
 * by code point, pixel size and outline. Composable tells whether a text can be put together this
 * way, Measure gives the pixel box it needs, and Compose fills a caller's buffer of that box.
 * Measure and Compose walk the text with the same pen arithmetic and fetch glyphs through Find, so
 * measuring first leaves the glyphs ready for composing.
 */
#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

namespace eng {

namespace {

// The next code point of `s` from `i` (moved past it); none for a malformed sequence.
std::optional<uint32_t> Next(std::string_view s, size_t& i) {
    // The uint8_t cast matters where char is signed: bytes from 0x80 up would turn negative and
    // break the shifts below.
    auto byte = [&s](size_t k) { return uint8_t(s[k]); };
    uint8_t lead = byte(i);
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || i + size_t(length) > s.size()) return std::nullopt;
    // The mask strips the length bits from the lead byte. E4 B8 AD has length 3, so the lead gives
    // 0xE4 & 0x0F = 4, and the two continuation bytes make it 0x138, then 0x4E2D.
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        uint8_t b = byte(i + size_t(k));
        if ((b >> 6) != 2) return std::nullopt;
        cp = cp << 6 | (b & 0x3F);
    }
    // Moved only on success: after a failure `i` still points at the bad lead byte, so callers
    // must stop rather than loop.
    i += size_t(length);
    return cp;
}

// Characters whose place in a line depends only on the advances before them.
bool Composed(uint32_t cp) {
    // Letters are absent, and so is the newline, which keeps composed text to one line.
    constexpr std::string_view kSigns = "0123456789 +-.,:/%()!?";
    if (cp < 0x80) return kSigns.find(char(cp)) != std::string_view::npos;
    return (cp >= 0x3000 && cp <= 0x303F)                                        // CJK punctuation
           || (cp >= 0x4E00 && cp <= 0x9FFF)                                     // CJK ideographs
           || (cp >= 0xFF01 && cp <= 0xFF0F) || (cp >= 0xFF1A && cp <= 0xFF20);  // full-width signs
}

uint64_t Key(uint32_t codepoint, int pixelSize, int outline) {
    // Code point in the low 32 bits, then 16 bits each for size and outline. The uint16_t casts
    // stop a value from spilling into its neighbour's bits.
    return uint64_t(codepoint) | uint64_t(uint16_t(pixelSize)) << 32 |
           uint64_t(uint16_t(outline)) << 48;
}

}  // namespace

bool GlyphCache::Composable(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        std::optional<uint32_t> cp = Next(utf8, i);
        if (!cp || !Composed(*cp)) return false;
    }
    return true;
}

bool GlyphCache::Rasterise(uint32_t codepoint, int pixelSize, int outline, Glyph& glyph) {
    TTF_Font* font = font_(pixelSize, outline);
    if (!font) return false;
    int minx, maxx, miny, maxy;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &glyph.advance) != 0)
        return false;
    // The glyph alone as SDL_ttf renders a line of it: its box and bearing as in any line.
    char utf8[5] = {};
    if (codepoint < 0x80) {
        utf8[0] = char(codepoint);
    } else if (codepoint < 0x800) {
        utf8[0] = char(0xC0 | codepoint >> 6), utf8[1] = char(0x80 | (codepoint & 0x3F));
    } else {
        // Three bytes are enough for what Composed accepts, which ends at 0xFF20.
        utf8[0] = char(0xE0 | codepoint >> 12), utf8[1] = char(0x80 | ((codepoint >> 6) & 0x3F));
        utf8[2] = char(0x80 | (codepoint & 0x3F));
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(rendered);
        return false;
    }
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    auto alphaAt = [argb](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        return uint8_t(row[x] >> 24);
    };
    glyph.width = argb->w, glyph.height = argb->h;
    // The box starts inside out, so a glyph without ink, such as a space, leaves x1 at 0 and
    // stores no pixels, yet still succeeds with its size and advance.
    int x0 = argb->w, y0 = argb->h, x1 = 0, y1 = 0;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
    if (x1 > x0) {
        glyph.x0 = x0, glyph.y0 = y0, glyph.w = x1 - x0, glyph.h = y1 - y0;
        glyph.alpha.resize(size_t(glyph.w) * size_t(glyph.h));
        for (int y = 0; y < glyph.h; ++y)
            for (int x = 0; x < glyph.w; ++x)
                glyph.alpha[size_t(y) * size_t(glyph.w) + size_t(x)] = alphaAt(x0 + x, y0 + y);
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    // When no conversion was needed both pointers name one surface, which must be freed only once.
    if (argb != rendered) SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
    return true;
}

const GlyphCache::Glyph* GlyphCache::Find(uint32_t codepoint, int pixelSize, int outline) {
    uint64_t key = Key(codepoint, pixelSize, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Glyph glyph;
    // A failure is not remembered, so the next request for this glyph tries again.
    if (!Rasterise(codepoint, pixelSize, outline, glyph)) return nullptr;
    ++rasterised_;
    bytes_ += glyph.alpha.size() + sizeof(Glyph);
    return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

bool GlyphCache::Measure(std::string_view utf8, int pixelSize, int outline, int& width,
                         int& height) {
    int pen = 0;
    width = height = 0;
    for (size_t i = 0; i < utf8.size();) {
        std::optional<uint32_t> cp = Next(utf8, i);
        const Glyph* g = cp ? Find(*cp, pixelSize, outline) : nullptr;
        if (!g) return false;
        // The last glyph's box may reach past its advance: two glyphs 12 wide with advance 10 need
        // 10 + 12 = 22 pixels, not 20.
        width = std::max(width, pen + g->width);
        height = std::max(height, g->height);
        pen += g->advance;
    }
    return width > 0 && height > 0;
}

void GlyphCache::Compose(std::string_view utf8, int pixelSize, int outline, uint32_t* texels,
                         int width, int height) {
    // Transparent white: only the alpha byte is written later, so the colour stays white for
    // tinting.
    std::fill(texels, texels + size_t(width) * size_t(height), 0x00FFFFFFu);
    int pen = 0;
    for (size_t i = 0; i < utf8.size();) {
        std::optional<uint32_t> cp = Next(utf8, i);
        const Glyph* g = cp ? Find(*cp, pixelSize, outline) : nullptr;
        if (!g) return;
        for (int y = 0; y < g->h && g->y0 + y < height; ++y) {
            uint32_t* row = texels + size_t(g->y0 + y) * size_t(width) + size_t(pen + g->x0);
            const uint8_t* alpha = g->alpha.data() + size_t(y) * size_t(g->w);
            // Cuts the glyph at the right edge: with width 22, pen 10 and x0 1, at most 11 columns
            // are written.
            int w = std::min(g->w, width - pen - g->x0);
            for (int x = 0; x < w; ++x)
                row[x] |= uint32_t(alpha[x]) << 24;
        }
        pen += g->advance;
    }
}

}  // namespace eng
