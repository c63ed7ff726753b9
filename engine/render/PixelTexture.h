#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawBackend.h"

namespace eng {

// A texture held as our own straight-alpha ARGB texels, for the blitter. Vector art and text
// have few colours: a texture of at most 256 is held as a byte per texel and a palette, a
// quarter of the memory. Each row knows the span between its first and last texel that is not
// wholly transparent, so copies skip the clear margin round a sprite without reading it.
class PixelTexture : public Texture {
  public:
    PixelTexture(int width, int height, std::vector<uint32_t>&& texels);
    // New texels of the same size (rows `pitch` bytes apart), in the room already held.
    bool Rewrite(const uint32_t* pixels, int pitch);

    bool indexed() const { return !palette_.empty(); }
    // The rows of an ARGB texture, or of an indexed one with its palette.
    const uint32_t* row(int y) const { return texels_.data() + size_t(y) * size_t(width()); }
    const uint8_t* indexRow(int y) const { return index_.data() + size_t(y) * size_t(width()); }
    const uint32_t* palette() const { return palette_.data(); }
    uint32_t At(int x, int y) const { return indexed() ? palette_[indexRow(y)[x]] : row(y)[x]; }
    // An indexed texture's palette modulated by `mod` and each colour multiplied by its alpha,
    // as a blend adds it: d = p + (255 - alpha) d / 255. Kept for the last tint asked for
    // (a texture is mostly drawn in one), so a copy does not redo it.
    const uint32_t* Premultiplied(SDL_Color mod) const;
    // Bytes held for the texels.
    size_t bytes() const { return texels_.size() * 4 + index_.size() + palette_.size() * 4; }
    int spanBegin(int y) const { return spans_[size_t(y)].begin; }
    int spanEnd(int y) const { return spans_[size_t(y)].end; }
    // Every texel of the row's span fully opaque: copies write them without blending.
    bool solid(int y) const { return spans_[size_t(y)].solid; }

  private:
    struct Span {
        int begin, end;
        bool solid;
    };
    static Span RowSpan(const uint32_t* row, int width);
    size_t colours() const { return palette_.size() / 2; }

    std::vector<uint32_t> texels_;
    // An indexed texture's colours, followed by the slots of Premultiplied's copy of them.
    mutable std::vector<uint32_t> palette_;
    mutable SDL_Color premultipliedMod_{};
    mutable bool premultipliedKnown_ = false;
    std::vector<uint8_t> index_;
    std::vector<Span> spans_;
};

}  // namespace eng
