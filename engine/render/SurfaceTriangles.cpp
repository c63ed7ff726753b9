/*
 * Fills untextured triangles into ARGB pixels on the CPU. The surface overload checks the format,
 * narrows the clip and locks the pixels, then hands over to the target overload, which walks the
 * indices in threes. Each triangle is turned into row spans, filled with one colour when its
 * corners agree and weighted pixel by pixel otherwise. Later triangles blend over what earlier
 * ones left, so index order is paint order.
 */
#include "engine/render/SurfaceTriangles.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/TriangleSpans.h"

namespace eng {

namespace {

// Source-over with straight alpha; adding 127 before dividing by 255 rounds to nearest. Red 255 at
// alpha 128 over opaque black gives (32640 + 127) / 255 = 128, and alpha 128 + 127 = 255, so an
// opaque target stays opaque.
inline uint32_t Blend(uint32_t dst, int r, int g, int b, int a) {
    if (a >= 255) return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    int inv = 255 - a;
    int dr = int(dst >> 16 & 0xFF), dg = int(dst >> 8 & 0xFF), db = int(dst & 0xFF);
    int da = int(dst >> 24);
    int orr = (r * a + dr * inv + 127) / 255;
    int og = (g * a + dg * inv + 127) / 255;
    int ob = (b * a + db * inv + 127) / 255;
    int oa = a + (da * inv + 127) / 255;
    return uint32_t(oa) << 24 | uint32_t(orr) << 16 | uint32_t(og) << 8 | uint32_t(ob);
}

inline uint32_t Pack(int r, int g, int b, int a) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

void FillOne(const PixelTarget& target, const PixelClip& clip, const SDL_Vertex& v0,
             const SDL_Vertex& v1, const SDL_Vertex& v2, bool blend) {
    TriangleSpans t;
    if (!t.Setup(v0.position, v1.position, v2.position)) return;
    const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
    bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c0.r == c2.r &&
                   c0.g == c2.g && c0.b == c2.b && c0.a == c2.a;
    if (uniform) {
        const uint32_t packed = Pack(c0.r, c0.g, c0.b, c0.a);
        // At alpha 255 Blend would return this same packed value, so the row can be filled without
        // reading it.
        const bool write = !blend || c0.a == 255;
        t.ForEachSpan(clip, [&](int y, int xa, int xb) {
            uint32_t* row = target.row(y);
            if (write) {
                // Spans include xb, hence the + 1 for the exclusive end.
                std::fill(row + xa, row + xb + 1, packed);
                return;
            }
            for (int x = xa; x <= xb; ++x)
                row[x] = Blend(row[x], c0.r, c0.g, c0.b, c0.a);
        });
        return;
    }
    t.ForEachSpan(clip, [&](int y, int xa, int xb) {
        uint32_t* row = target.row(y);
        for (int x = xa; x <= xb; ++x) {
            float w[3];
            t.Weights(x, y, w);
            auto mix = [&](Uint8 p, Uint8 q, Uint8 s) {
                float v = float(p) * w[0] + float(q) * w[1] + float(s) * w[2];
                // Adding a half makes the truncation round to nearest; the clamp absorbs float
                // error in the weights.
                return std::clamp(int(v + 0.5f), 0, 255);
            };
            int r = mix(c0.r, c1.r, c2.r), g = mix(c0.g, c1.g, c2.g), b = mix(c0.b, c1.b, c2.b);
            int a = mix(c0.a, c1.a, c2.a);
            row[x] = blend ? Blend(row[x], r, g, b, a) : Pack(r, g, b, a);
        }
    });
}

}  // namespace

void FillTriangles(const PixelTarget& target, const PixelClip& clip,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices, bool blend) {
    if (clip.empty()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
        // A negative index turns into a huge size_t, so this one test skips it too.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        FillOne(target, clip, vertices[a], vertices[b], vertices[c], blend);
    }
}

bool FillTriangles(SDL_Surface* surface, const SDL_Rect* clip, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
    if (!surface || !surface->format || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    // Nothing visible still counts as drawn: false would send the caller to the renderer.
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // Built after the lock, since a surface that needs locking has valid pixels only while locked.
    // Pitch is in bytes, the target's stride in 4-byte pixels.
    PixelTarget target{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                       surface->h};
    FillTriangles(target, {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h}, vertices,
                  indices);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace eng
