#include "engine/render/SurfaceDrawBackend.h"

#include <SDL_surface.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/PixelTexture.h"
#include "engine/render/SurfaceTriangles.h"

namespace eng {

SurfaceDrawBackend::SurfaceDrawBackend(SDL_Surface* surface)
    : target_{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h},
      clip_{0, 0, surface->w, surface->h},
      written_(size_t(std::max(surface->h, 0))) {}

std::unique_ptr<Texture> SurfaceDrawBackend::MakeTexture(int width, int height,
                                                         const uint32_t* pixels, int pitch) {
    std::vector<uint32_t> texels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
        std::copy(row, row + width, texels.begin() + ptrdiff_t(y) * width);
    }
    return AdoptTexture(width, height, std::move(texels));
}

std::unique_ptr<Texture> SurfaceDrawBackend::AdoptTexture(int width, int height,
                                                          std::vector<uint32_t>&& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height)) return nullptr;
    return std::make_unique<PixelTexture>(width, height, std::move(pixels));
}

bool SurfaceDrawBackend::Rewrite(Texture& texture, const uint32_t* pixels, int pitch) {
    return static_cast<PixelTexture&>(texture).Rewrite(pixels, pitch);
}

void SurfaceDrawBackend::Clear(SDL_Color c) {
    const uint32_t argb = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    if (!clearKnown_ || argb != cleared_) {
        FillSolid(target_, {0, 0, target_.width, target_.height}, argb);
    } else {
        // Only this backend writes the target: outside the spans drawn over it still holds
        // the last clear's colour.
        // Rows of one span filled together: the fill copies its first row down the rest.
        for (int y = 0; y < target_.height;) {
            const Written w = written_[size_t(y)];
            int end = y + 1;
            while (end < target_.height && written_[size_t(end)] == w)
                ++end;
            for (const Span& s : {w.a, w.b})
                if (!s.empty()) FillSolid(target_, {s.x0, y, s.x1, end}, argb);
            y = end;
        }
    }
    std::fill(written_.begin(), written_.end(), Written{});
    cleared_ = argb, clearKnown_ = true;
}

void SurfaceDrawBackend::Mark(double x0, double y0, double x1, double y1) {
    if (!std::isfinite(x0 + y0 + x1 + y1)) x0 = y0 = -1e9, x1 = y1 = 1e9;  // unknown: all of it
    // A pixel of margin round the box: the blitters truncate and round positions.
    const int ix0 = std::max(clip_.x0, int(std::max(std::floor(x0) - 1, -1.0))),
              iy0 = std::max(clip_.y0, int(std::max(std::floor(y0) - 1, -1.0))),
              ix1 = std::min(clip_.x1, int(std::min(std::ceil(x1) + 2, 1e9))),
              iy1 = std::min(clip_.y1, int(std::min(std::ceil(y1) + 2, 1e9)));
    if (ix0 >= ix1) return;
    for (int y = iy0; y < iy1; ++y)
        written_[size_t(y)].Add({ix0, ix1});
}

void SurfaceDrawBackend::Written::Add(Span s) {
    auto join = [](Span p, Span q) { return Span{std::min(p.x0, q.x0), std::max(p.x1, q.x1)}; };
    auto touch = [](Span p, Span q) { return p.x0 <= q.x1 && q.x0 <= p.x1; };
    if (a.empty()) {
        a = s;
    } else if (touch(a, s)) {
        a = join(a, s);
    } else if (b.empty()) {
        b = s;
    } else if (touch(b, s)) {
        b = join(b, s);
    } else {
        // Three apart: the two nearest joined, the widest gap kept.
        std::array<Span, 3> v{a, b, s};
        std::sort(v.begin(), v.end(), [](Span p, Span q) { return p.x0 < q.x0; });
        if (v[1].x0 - v[0].x1 >= v[2].x0 - v[1].x1)
            a = v[0], b = join(v[1], v[2]);
        else
            a = join(v[0], v[1]), b = v[2];
        return;
    }
    if (!b.empty() && touch(a, b)) a = join(a, b), b = {};
}

void SurfaceDrawBackend::SetClip(const SDL_Rect* clip) {
    clip_ = {0, 0, target_.width, target_.height};
    if (!clip) return;
    clip_ = {std::max(0, clip->x), std::max(0, clip->y), std::min(target_.width, clip->x + clip->w),
             std::min(target_.height, clip->y + clip->h)};
}

// Whole pixels as the software renderer takes them: truncated towards zero.
static SDL_Rect Truncated(const SDL_FRect& r) {
    return {int(r.x), int(r.y), int(r.w), int(r.h)};
}

void SurfaceDrawBackend::Copy(const TextureCopy& c) {
    SDL_Rect dst = Truncated(c.dst);
    if (c.angle == 0) {
        Mark(dst.x, dst.y, double(dst.x) + std::max(dst.w, 1), double(dst.y) + std::max(dst.h, 1));
    } else {
        // Turned about its centre, the rectangle stays within the circle through its corners.
        const double px = dst.x + double(c.center.x), py = dst.y + double(c.center.y);
        const double ex = std::max(double(c.center.x), dst.w - double(c.center.x)),
                     ey = std::max(double(c.center.y), dst.h - double(c.center.y));
        const double radius = std::hypot(ex, ey);
        Mark(px - radius, py - radius, px + radius, py + radius);
    }
    if (!c.texture)
        return BlitFill(target_, clip_, {dst.x, dst.y, std::max(dst.w, 1), std::max(dst.h, 1)},
                        c.mod);
    const auto& texture = static_cast<const PixelTexture&>(*c.texture);
    if (c.angle == 0)
        BlitCopy(target_, clip_, texture, c.src, dst, c.flip, c.mod);
    else
        BlitTurned(target_, clip_, texture, c.src, dst, c.angle, c.center, c.flip, c.mod);
}

// A textured rectangle on the target's axes in one colour (a text, an image) is a copy, as
// the software renderer makes it: far cheaper than two triangles sampled pixel by pixel.
bool SurfaceDrawBackend::AsCopy(Texture* texture, std::span<const SDL_Vertex> v,
                                std::span<const int> indices) {
    if (v.size() != 4 || indices.size() != 6) return false;
    auto same = [](SDL_Color p, SDL_Color q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    for (const SDL_Vertex& q : v)
        if (!same(q.color, v[0].color)) return false;
    // The quad's corners as DrawList::Image lays them out: top-left, top-right, bottom-right,
    // bottom-left, in two triangles through the diagonal.
    const int image[6] = {0, 1, 2, 0, 2, 3};
    if (!std::equal(indices.begin(), indices.end(), image)) return false;
    if (v[0].position.y != v[1].position.y || v[2].position.y != v[3].position.y ||
        v[0].position.x != v[3].position.x || v[1].position.x != v[2].position.x ||
        v[0].tex_coord.y != v[1].tex_coord.y || v[2].tex_coord.y != v[3].tex_coord.y ||
        v[0].tex_coord.x != v[3].tex_coord.x || v[1].tex_coord.x != v[2].tex_coord.x)
        return false;
    float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    float u0 = v[0].tex_coord.x, t0 = v[0].tex_coord.y, u1 = v[2].tex_coord.x,
          t1 = v[2].tex_coord.y;
    if (!(x1 > x0 && y1 > y0 && u1 > u0 && t1 > t0)) return false;
    float tw = float(texture->width()), th = float(texture->height());
    SDL_Rect src{int(u0 * tw), int(t0 * th), int((u1 - u0) * tw), int((t1 - t0) * th)};
    Copy({texture, src, {x0, y0, x1 - x0, y1 - y0}, 0, {0, 0}, SDL_FLIP_NONE, v[0].color});
    return true;
}

void SurfaceDrawBackend::Triangles(Texture* texture, bool, std::span<const SDL_Vertex> vertices,
                                   std::span<const int> indices) {
    // Each triangle's own box: a batch of shapes spread over the frame covers little of it.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (size_t k = i; k < i + 3; ++k) {
            if (size_t(indices[k]) >= vertices.size()) continue;
            const SDL_FPoint p = vertices[size_t(indices[k])].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Mark(x0, y0, x1, y1);
    }
    if (!texture) return FillTriangles(target_, clip_, vertices, indices);
    if (AsCopy(texture, vertices, indices)) return;
    BlitTriangles(target_, clip_, static_cast<const PixelTexture&>(*texture), vertices, indices);
}

void SurfaceDrawBackend::EndBatches() {
    SetClip(nullptr);
}

}  // namespace eng
