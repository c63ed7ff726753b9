#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <array>
#include <span>

namespace eng {

namespace {

// The texels as indices into a palette of at most 256 colours, written over `palette` and
// `index` (their room is kept); false when they have more. `palette` gets the colours, then as
// many slots again for their premultiplied copies: one block.
bool Index(std::span<const uint32_t> texels, std::vector<uint32_t>& palette,
           std::vector<uint8_t>& index) {
    constexpr size_t kSlots = 1024;  // open addressing, at most a quarter full
    std::array<uint32_t, kSlots> colour{};
    std::array<int16_t, kSlots> slot;
    slot.fill(-1);
    std::array<uint32_t, 256> found;
    size_t count = 0;
    // Every wholly clear texel looks alike (none shows) and takes index 0, so copies can skip
    // runs of it by their index alone.
    const bool clear =
        std::any_of(texels.begin(), texels.end(), [](uint32_t c) { return c < 1u << 24; });
    if (clear) {
        colour[0] = 0;  // hash of 0
        slot[0] = 0;
        found[count++] = 0;
    }
    index.resize(texels.size());
    uint32_t last = 0;
    int lastIndex = -1;
    for (size_t i = 0; i < texels.size(); ++i) {
        uint32_t c = texels[i] < 1u << 24 ? 0 : texels[i];
        if (c == last && lastIndex >= 0) {
            index[i] = uint8_t(lastIndex);
            continue;
        }
        size_t h = (c * 2654435761u) >> 22;
        while (slot[h] >= 0 && colour[h] != c)
            h = (h + 1) & (kSlots - 1);
        if (slot[h] < 0) {
            if (count == found.size()) {
                index.clear();
                palette.clear();
                return false;
            }
            colour[h] = c;
            slot[h] = int16_t(count);
            found[count++] = c;
        }
        last = c, lastIndex = slot[h];
        index[i] = uint8_t(lastIndex);
    }
    palette.reserve(2 * count);
    palette.assign(found.begin(), found.begin() + ptrdiff_t(count));
    palette.resize(2 * count);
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
    // The palette changes: its tinted copy is made again when next drawn.
    premultipliedKnown_ = false;
    // A whole palette's room and its copy's once, so the next texts' colours never make it
    // grow.
    palette_.reserve(512);
    if (Index(texels, palette_, index_)) {
        texels_.clear();
        return true;
    }
    texels_.assign(texels.begin(), texels.end());
    return true;
}

const uint32_t* PixelTexture::Premultiplied(SDL_Color m) const {
    if (premultipliedKnown_ && m.r == premultipliedMod_.r && m.g == premultipliedMod_.g &&
        m.b == premultipliedMod_.b && m.a == premultipliedMod_.a)
        return palette_.data() + colours();
    // Each product truncated, as SDL modulates and then blends.
    uint32_t* premultiplied = palette_.data() + colours();
    for (size_t i = 0; i < colours(); ++i) {
        const uint32_t t = palette_[i], a = (t >> 24) * m.a / 255;
        const uint32_t r = (t >> 16 & 0xFF) * m.r / 255, g = (t >> 8 & 0xFF) * m.g / 255,
                       b = (t & 0xFF) * m.b / 255;
        premultiplied[i] = a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | b * a / 255;
    }
    premultipliedMod_ = m, premultipliedKnown_ = true;
    return premultiplied;
}

}  // namespace eng
