#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <span>

namespace eng {

class PixelTexture;

// 32-bit ARGB pixels drawn into; `stride` counts pixels from one row to the next.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int stride = 0, width = 0, height = 0;
    uint32_t* row(int y) const { return pixels + size_t(y) * size_t(stride); }
};

// The pixels that may be written: x0 <= x < x1, y0 <= y < y1, within the target.
struct PixelClip {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// What SDL's software blits do, without their scratch surfaces: nearest texel by the centre of
// each target pixel, colour then alpha modulation, straight alpha blended as
// SDL_BLENDMODE_BLEND blends (a texel with alpha 255 replaces, alpha 0 leaves the target be).
// Positions are whole target pixels, as the software renderer truncates them.

// Pixels set to one value (a clear).
void FillSolid(const PixelTarget& target, const PixelClip& rect, uint32_t argb);
// A rectangle of one colour: written when opaque, blended otherwise.
void BlitFill(const PixelTarget& target, const PixelClip& clip, SDL_Rect rect, SDL_Color color);
// `src` texels stretched over `dst`, mirrored within it on request.
void BlitCopy(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
              SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip, SDL_Color mod);
// The same turned `degrees` clockwise about `center` (pixels from dst's corner), by mapping each
// target pixel back into the rectangle.
void BlitTurned(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
                SDL_Rect src, SDL_Rect dst, double degrees, SDL_FPoint center,
                SDL_RendererFlip flip, SDL_Color mod);
// Textured triangles, coordinates and colours interpolated across each; the colour modulates.
void BlitTriangles(const PixelTarget& target, const PixelClip& clip, const PixelTexture& texture,
                   std::span<const SDL_Vertex> vertices, std::span<const int> indices);
// Blends the whole of `layer` over the target with its corner at (atX, atY), inside it.
void BlitLayer(const PixelTarget& target, const PixelTarget& layer, int atX, int atY);

}  // namespace eng
