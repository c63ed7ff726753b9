#include "engine/render/SpriteCache.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawBackend.h"
#include "engine/render/PixelBlit.h"
#include "engine/render/SurfaceTriangles.h"
#include "engine/render/VectorSprite.h"

namespace eng {

namespace {

// Transparent texels around the art, so rotated and scaled copies end on a clean edge.
constexpr int kPad = 1;
// First draws of a frame at one scale before a bucket is rasterised again at that scale, and
// how many such refinements one frame may do (the rest wait for the next frames).
constexpr int kSettleFrames = 3;
constexpr int kRefinesPerFrame = 8;
constexpr size_t kMaxEntries = 4096;
// A layer up to this many pixels stays between frames (a 512 x 512 sprite).
constexpr size_t kKeptLayer = size_t(1) << 18;

int Bucket(float pixelsPerUnit) {
    return int(std::ceil(std::log2(pixelsPerUnit) * float(SpriteCache::kBucketsPerOctave) - 1e-3f));
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-3f * std::max(a, b);
}

// Blending into a transparent target leaves colours premultiplied by alpha; textures are
// drawn with straight alpha, so translucent texels are divided back.
void Unpremultiply(std::vector<uint32_t>& pixels) {
    for (uint32_t& p : pixels) {
        uint32_t a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        auto channel = [&](int shift) {
            uint32_t c = (p >> shift) & 255;
            return std::min<uint32_t>(255, (c * 255 + a / 2) / a) << shift;
        };
        p = (a << 24) | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace

size_t SpriteCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.sprite);
    h ^= size_t(uint32_t(k.bucketX)) * 0x9E3779B97F4A7C15ull;
    h ^= size_t(uint32_t(k.bucketY)) * 0xC2B2AE3D27D4EB4Full;
    h ^= k.mirrored ? 0x165667B19E3779F9ull : 0;
    return h;
}

SpriteCache::SpriteCache(DrawBackend* backend) : backend_(backend) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Drop(Entry& e) {
    delete e.texture;
    pixels_ -= size_t(e.width) * size_t(e.height);
    e = {};
}

void SpriteCache::Drop(Stored& s) {
    Drop(s.entry);
    Drop(s.previous);
}

void SpriteCache::Clear() {
    for (auto& [key, s] : entries_)
        Drop(s);
    entries_.clear();
}

bool SpriteCache::Rasterise(const VectorSprite& sprite, float sx, float sy, bool mirrored,
                            Entry& out) {
    if (sprite.indices.empty() || !std::isfinite(sx) || !std::isfinite(sy)) return false;
    const float mx = mirrored ? -1.0f : 1.0f;
    // Shapes may reach past declared bounds: the texture holds both.
    Vec2 lo = {std::min(sprite.boundsMin.x * mx, sprite.boundsMax.x * mx), sprite.boundsMin.y};
    Vec2 hi = {std::max(sprite.boundsMin.x * mx, sprite.boundsMax.x * mx), sprite.boundsMax.y};
    for (Vec2 p : sprite.positions) {
        lo = {std::min(lo.x, p.x * mx), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x * mx), std::max(hi.y, p.y)};
    }
    float w0 = std::ceil(hi.x * sx) - std::floor(lo.x * sx) + 2 * kPad;
    float h0 = std::ceil(hi.y * sy) - std::floor(lo.y * sy) + 2 * kPad;
    if (!(w0 <= kMaxSide && h0 <= kMaxSide)) return false;
    int ox = kPad - int(std::floor(lo.x * sx)), oy = kPad + int(std::ceil(hi.y * sy));
    int width = int(w0), height = int(h0);

    // The texture's own buffer: filled here, then kept by the back end as it is.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0);
    const PixelTarget target{pixels.data(), width, width, height};
    const PixelClip all{0, 0, width, height};
    static std::vector<SDL_Vertex> vertices;  // grown on misses only
    static std::vector<int> indices;
    for (const VectorSprite::Run& run : sprite.runs) {
        vertices.clear();
        float x0 = float(width), y0 = float(height), x1 = 0, y1 = 0;
        for (int i = run.vertexStart; i < run.vertexStart + run.vertexCount; ++i) {
            Vec2 p = sprite.positions[size_t(i)];
            uint32_t c = sprite.colors[size_t(i)].ToRGBA8();
            // Corners on whole pixels, as SDL's software renderer filled them when it drew the
            // sprites: the same edges, so cached art looks as it always has.
            SDL_FPoint q{std::trunc(p.x * mx * sx + float(ox)), std::trunc(float(oy) - p.y * sy)};
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
            vertices.push_back(
                {q, {Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), Uint8(c)}, {0, 0}});
        }
        // Indices are relative to the run's first vertex.
        indices.assign(sprite.indices.begin() + run.indexStart,
                       sprite.indices.begin() + run.indexStart + run.indexCount);
        for (int& i : indices)
            i -= run.vertexStart;
        if (!run.translucent) {
            // Opaque shapes simply replace what is under them.
            FillTriangles(target, all, vertices, indices, false);
            continue;
        }
        // Blended triangle by triangle, a shape would darken where its own triangles meet: laid
        // out alone in the layer over the shape's box, then blended over what is drawn.
        PixelClip box{std::max(0, int(std::floor(x0)) - 1), std::max(0, int(std::floor(y0)) - 1),
                      std::min(width, int(std::ceil(x1)) + 1),
                      std::min(height, int(std::ceil(y1)) + 1)};
        if (box.empty()) continue;
        // The layer covers the box alone: its corners moved by whole pixels, so the shape
        // covers the very pixels it would cover in the sprite.
        const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
        layer_.assign(size_t(bw) * size_t(bh), 0u);
        for (SDL_Vertex& v : vertices)
            v.position.x -= float(box.x0), v.position.y -= float(box.y0);
        const PixelTarget layer{layer_.data(), bw, bw, bh};
        FillTriangles(layer, {0, 0, bw, bh}, vertices, indices, false);
        BlitLayer(target, layer, box.x0, box.y0);
    }
    Unpremultiply(pixels);

    std::unique_ptr<Texture> texture = backend_->AdoptTexture(width, height, std::move(pixels));
    if (!texture) return false;
    out = {texture.release(), width, height, sx, sy, ox, oy};
    pixels_ += size_t(width) * size_t(height);
    ++rasterised_;
    return true;
}

const SpriteCache::Entry* SpriteCache::Get(const VectorSprite& sprite, float sx, float sy,
                                           bool mirrored) {
    if (!(sx > 0 && sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return nullptr;
    Key key{&sprite, Bucket(sx), Bucket(sy), mirrored};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Stored s;
        if (!Rasterise(sprite, sx, sy, mirrored, s.entry)) return nullptr;
        s.lastUsed = frame_;
        s.askedX = sx, s.askedY = sy;
        return &entries_.emplace(key, s).first->second.entry;
    }
    ++hits_;
    Stored& s = it->second;
    if (s.lastUsed == frame_) return &s.entry;
    // The first draw this frame: has the scale come to rest away from the one rasterised? Only
    // now may the texture be replaced, as nothing drawn this frame refers to it yet.
    s.lastUsed = frame_;
    bool steady = Near(sx, s.askedX) && Near(sy, s.askedY);
    s.steadyFrames = steady ? s.steadyFrames + 1 : 0;
    s.askedX = sx, s.askedY = sy;
    auto at = [&](const Entry& e) { return Near(sx, e.scaleX) && Near(sy, e.scaleY); };
    if (at(s.entry) || s.steadyFrames < kSettleFrames) return &s.entry;
    if (s.previous.texture && at(s.previous)) {
        std::swap(s.entry, s.previous);
        return &s.entry;
    }
    Entry fresh;
    if (refinedThisFrame_ < kRefinesPerFrame && Rasterise(sprite, sx, sy, mirrored, fresh)) {
        ++refinedThisFrame_;
        Drop(s.previous);
        s.previous = s.entry;
        s.entry = fresh;
    }
    return &s.entry;
}

void SpriteCache::EndFrame() {
    ++frame_;
    refinedThisFrame_ = 0;
    // A layer for a large sprite is made again by the next large miss, which makes a texture
    // anyway; kept, it would hold megabytes between screens.
    if (layer_.size() > kKeptLayer) std::vector<uint32_t>().swap(layer_);
    // Past the budget the spare textures of swinging scales go first, then whole entries,
    // least recently used first, never what the frame just drawn used.
    if (pixels_ > budget_)
        for (auto& [key, s] : entries_)
            if (s.previous.texture) Drop(s.previous);
    while (pixels_ > budget_ || entries_.size() > kMaxEntries) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ - 1 &&
                (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == entries_.end()) break;
        Drop(oldest->second);
        entries_.erase(oldest);
    }
}

}  // namespace eng
