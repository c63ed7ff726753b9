#include "engine/render/PixelTexture.h"

namespace eng {

PixelTexture::PixelTexture(int width, int height, std::vector<uint32_t>&& texels)
    : Texture(width, height), texels_(std::move(texels)) {
    texels_.resize(size_t(width) * size_t(height));
    spans_.resize(size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* r = row(y);
        int b = 0, e = width;
        while (b < width && (r[b] >> 24) == 0)
            ++b;
        while (e > b && (r[e - 1] >> 24) == 0)
            --e;
        bool solid = true;
        for (int x = b; x < e && solid; ++x)
            solid = (r[x] >> 24) == 255;
        spans_[size_t(y)] = {b, e, solid};
    }
}

}  // namespace eng
