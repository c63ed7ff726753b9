#include "engine/render/PixelTexture.h"

#include <array>
#include <span>

namespace eng {

namespace {

// The texels as indices into a palette of at most 256 colours, written over `palette` and
// `index` (their room is kept); false when they have more.
bool Index(std::span<const uint32_t> texels, std::vector<uint32_t>& palette,
           std::vector<uint8_t>& index) {
    constexpr size_t kSlots = 1024;  // open addressing, at most a quarter full
    std::array<uint32_t, kSlots> colour{};
    std::array<int16_t, kSlots> slot;
    slot.fill(-1);
    std::vector<uint32_t>& found = palette;
    found.clear();
    index.resize(texels.size());
    uint32_t last = 0;
    int lastIndex = -1;
    for (size_t i = 0; i < texels.size(); ++i) {
        uint32_t c = texels[i];
        if (c == last && lastIndex >= 0) {
            index[i] = uint8_t(lastIndex);
            continue;
        }
        size_t h = (c * 2654435761u) >> 22;
        while (slot[h] >= 0 && colour[h] != c)
            h = (h + 1) & (kSlots - 1);
        if (slot[h] < 0) {
            if (found.size() == 256) {
                index.clear();
                found.clear();
                return false;
            }
            colour[h] = c;
            slot[h] = int16_t(found.size());
            found.push_back(c);
        }
        last = c, lastIndex = slot[h];
        index[i] = uint8_t(lastIndex);
    }
    return true;
}

}  // namespace

PixelTexture::Span PixelTexture::RowSpan(const uint32_t* r, int width) {
    int b = 0, e = width;
    while (b < width && (r[b] >> 24) == 0)
        ++b;
    while (e > b && (r[e - 1] >> 24) == 0)
        --e;
    bool solid = true;
    for (int x = b; x < e && solid; ++x)
        solid = (r[x] >> 24) == 255;
    return {b, e, solid};
}

PixelTexture::PixelTexture(int width, int height, std::vector<uint32_t>&& texels)
    : Texture(width, height), texels_(std::move(texels)) {
    texels_.resize(size_t(width) * size_t(height));
    spans_.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        spans_[size_t(y)] = RowSpan(row(y), width);
    if (Index(texels_, palette_, index_)) std::vector<uint32_t>().swap(texels_);
    if (!indexed()) palette_.shrink_to_fit();
}

bool PixelTexture::Rewrite(const uint32_t* pixels, int pitch) {
    if (pitch != width() * 4) return false;
    std::span<const uint32_t> texels(pixels, size_t(width()) * size_t(height()));
    for (int y = 0; y < height(); ++y)
        spans_[size_t(y)] = RowSpan(pixels + size_t(y) * size_t(width()), width());
    // A whole palette's room once, so the next texts' colours never make it grow.
    palette_.reserve(256);
    if (Index(texels, palette_, index_)) {
        texels_.clear();
        return true;
    }
    texels_.assign(texels.begin(), texels.end());
    return true;
}

}  // namespace eng
