#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/DrawBackend.h"

namespace eng {

// A texture held as our own straight-alpha ARGB texels, for the blitter. Each row knows the
// span between its first and last texel that is not wholly transparent, so copies skip the
// clear margin round a sprite without reading it.
class PixelTexture : public Texture {
  public:
    PixelTexture(int width, int height, std::vector<uint32_t>&& texels);

    const uint32_t* row(int y) const { return texels_.data() + size_t(y) * size_t(width()); }
    int spanBegin(int y) const { return spans_[size_t(y)].begin; }
    int spanEnd(int y) const { return spans_[size_t(y)].end; }
    // Every texel of the row's span fully opaque: copies write them without blending.
    bool solid(int y) const { return spans_[size_t(y)].solid; }

  private:
    struct Span {
        int begin, end;
        bool solid;
    };
    std::vector<uint32_t> texels_;
    std::vector<Span> spans_;
};

}  // namespace eng
