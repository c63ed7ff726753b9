#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "engine/object/Math.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/Tessellate.h"
#include "engine/render/TextAlign.h"

namespace eng {

class VectorSprite;
class TextCache;
class SpriteCache;

// An axis-aligned rectangle in drawing pixels: top-left corner, y down.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// One corner of a triangle: position in drawing pixels, colour, texture coordinate (0..1).
struct DrawVertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

struct TextStyle {
    float size = 40;  // pixel height of the font, before the current transform's scale
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width (explicit "\n" always breaks)
    // Draws the ring this wide round the glyphs instead of the glyphs (pixels before the
    // transform's scale), laid out where the glyphs go: drawn first, it outlines them.
    float outline = 0;
};

// Triangles and texture copies for one frame, batched by texture and clip and handed to the
// back end at Flush. Everything is in drawing pixels (y down). A current transform maps what
// callers submit to the target's pixels, so the UI can draw in reference pixels and scale once.
// Buffers are kept from frame to frame: a steady frame allocates nothing.
//
// With a sprite cache, vector sprites are drawn from their cached textures, tinted by colour and
// alpha modulation (a fade fades the sprite as one picture): as copies, turned about the pivot,
// mirrored and scaled per axis; sheared ones, and any under a convex clip, as a textured quad.
// Only a sprite too large for a texture is drawn as triangles.
class DrawList {
  public:
    DrawList(DrawBackend* backend, TextCache* text, SpriteCache* sprites = nullptr);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Size of the target in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // Applied to every position submitted from now on (default identity).
    void SetTransform(const Affine2& xf) { xf_ = xf; }
    const Affine2& transform() const { return xf_; }

    // Clip rectangles nest; each is given in the current transform's space (its bounding box
    // on the target is used) and intersected with the enclosing one.
    void PushClip(const Rect& r);
    void PopClip();
    // Clips what follows to a convex polygon (current transform's space), on the CPU; for
    // shapes a rectangle cannot cut, such as a radial fill (draw a fill over 180 degrees as two
    // halves). An empty span removes it.
    void SetConvexClip(std::span<const Vec2> polygon);

    // Raw triangles: indices into `vertices`, three per triangle. `texture` may be null.
    void Triangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                   Texture* texture = nullptr);

    void FillRect(const Rect& r, Color c);
    void FillRoundRect(const Rect& r, float radius, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    void FillEllipse(Vec2 center, Vec2 radii, Color c);
    // A simple polygon (convex or not, no self-crossings), either winding.
    void FillPolygon(std::span<const Vec2> points, Color c);
    // A polyline of constant width with mitred joins; `closed` joins the last point to the first.
    void Line(std::span<const Vec2> points, float width, Color c, bool closed = false);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    // A textured quad; uv is the source rectangle in 0..1 texture coordinates.
    void Image(Texture* texture, const Rect& dst, Color tint = {}, Rect uv = {0, 0, 1, 1});

    // A vector sprite: `spriteToDraw` maps sprite units (y up, around the pivot) to the current
    // space; tint multiplies every shape's colour; flips mirror around the pivot.
    void Sprite(const VectorSprite& sprite, const Affine2& spriteToDraw, Color tint = {},
                bool flipX = false, bool flipY = false);
    // A vector sprite whose bounds are fitted into `dst` (stretched, or centred and uniformly
    // scaled with preserveAspect), the way a UI image shows it. A sprite with a border keeps its
    // edges at kSlicePixelsPerUnit (shrunk only when dst is too small) and stretches the middle.
    static constexpr float kSlicePixelsPerUnit = 100;
    void SpriteInRect(const VectorSprite& sprite, const Rect& dst, Color tint = {},
                      bool preserveAspect = false);

    // UTF-8 text laid out in `rect`; rasterised once per (text, pixel size, wrap width) and
    // cached. Size of the laid-out text in the current space: MeasureText.
    void Text(std::string_view utf8, const Rect& rect, const TextStyle& style);
    Vec2 MeasureText(std::string_view utf8, float size, float wrapWidth = 0);

    // Issues every batch to the back end and empties the list (the renderer calls it).
    void Flush();
    // Starts a frame for a target of that size: identity transform, no clips.
    void Begin(int width, int height);

    TextCache* textCache() const { return text_; }
    SpriteCache* spriteCache() const { return sprites_; }
    // Triangles submitted since Begin (for benchmarks).
    size_t triangleCount() const { return triangles_; }
    // Sprites drawn as triangles although a cache was there (sheared or too large), ever.
    size_t spriteFallbacks() const { return fallbacks_; }

  private:
    struct Clip {
        int x, y, w, h;
        bool none;
    };
    struct Batch {
        Texture* texture;
        bool blend;  // opaque untextured triangles are written straight, far faster in software
        Clip clip;
        int vertexStart, vertexCount, indexStart, indexCount;
        int copyStart = 0, copyCount = 0;  // a run of texture copies instead of triangles
    };
    using Copy = TextureCopy;
    void Emit(std::span<const DrawVertex> vertices, std::span<const int> indices, Texture* texture,
              bool transformed);
    void EmitClipped(std::span<const DrawVertex> vertices, std::span<const int> indices,
                     Texture* texture);
    Batch& BatchFor(Texture* texture, bool blend, int newVertices);
    Mesh StartScratch();
    void SlicedSprite(const VectorSprite& sprite, const Rect& dst, Color tint);
    bool CachedSprite(const VectorSprite& sprite, const Affine2& spriteToDraw, Color tint);
    bool OutsideClip(const VectorSprite& sprite, const Affine2& full) const;
    bool CachedSlices(const VectorSprite& sprite, const Rect& dst, Color tint);
    bool ClippedAway() const;
    bool FilledRect(std::span<const DrawVertex> vertices, std::span<const int> indices,
                    bool transformed);
    // A part of a cached texture: `src` in texels, `dst` in target pixels (copied), or its corners
    // in the current space (a quad cut by the convex clip).
    void PushCopy(const Copy& copy);
    void TexturedQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color tint);
    void EmitScratch(Color c);

    DrawBackend* backend_;
    TextCache* text_;
    SpriteCache* sprites_;
    int width_ = 0, height_ = 0;
    Affine2 xf_;
    std::vector<Clip> clips_;
    std::vector<Vec2> convexClip_;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Copy> copies_;
    // Scratch space reused by the shape helpers and the clipper.
    std::vector<DrawVertex> scratchV_, clipV_;
    std::vector<int> scratchI_, clipI_;
    std::vector<Vec2> scratchP_, polyA_, polyB_;
    size_t triangles_ = 0, fallbacks_ = 0;
};

}  // namespace eng
