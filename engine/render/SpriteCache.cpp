#include "engine/render/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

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
// Scratch surfaces up to this many pixels stay between frames (a 1024 x 1024 sprite).
constexpr size_t kKeptScratch = size_t(1) << 20;

int Bucket(float pixelsPerUnit) {
    return int(std::ceil(std::log2(pixelsPerUnit) * float(SpriteCache::kBucketsPerOctave) - 1e-3f));
}

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-3f * std::max(a, b);
}

// SDL's blending into a transparent target leaves colours premultiplied by alpha; textures are
// drawn with straight alpha, so translucent texels are divided back.
void Unpremultiply(SDL_Surface* s, int width, int height) {
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            Uint32 p = row[x], a = p >> 24;
            if (a == 255) continue;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            auto channel = [&](int shift) {
                Uint32 c = (p >> shift) & 255;
                return std::min<Uint32>(255, (c * 255 + a / 2) / a) << shift;
            };
            row[x] = (a << 24) | channel(16) | channel(8) | channel(0);
        }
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

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    Clear();
    FreeScratch();
}

void SpriteCache::FreeScratch() {
    for (SDL_Renderer** r : {&scratchRenderer_, &layerRenderer_})
        if (*r) SDL_DestroyRenderer(*r), *r = nullptr;
    for (SDL_Surface** s : {&scratch_, &layer_})
        if (*s) SDL_FreeSurface(*s), *s = nullptr;
}

void SpriteCache::Drop(Stored& s) {
    if (s.entry.texture) SDL_DestroyTexture(s.entry.texture);
    pixels_ -= size_t(s.entry.width) * size_t(s.entry.height);
    s.entry = {};
}

void SpriteCache::Clear() {
    for (auto& [key, s] : entries_)
        Drop(s);
    entries_.clear();
}

bool SpriteCache::EnsureScratch(int width, int height) {
    if (scratch_ && scratch_->w >= width && scratch_->h >= height) return true;
    // Grown to what is asked (in steps of 64), not to a power of two: a full-screen sprite
    // would otherwise keep two 2048 x 2048 surfaces (32 MB) for good.
    auto step = [](int n) { return std::max(256, (n + 63) / 64 * 64); };
    int w = step(width), h = step(height);
    if (scratch_) w = std::max(w, scratch_->w), h = std::max(h, scratch_->h);
    FreeScratch();
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    layer_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (scratch_) scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
    if (layer_) layerRenderer_ = SDL_CreateSoftwareRenderer(layer_);
    if (layer_) SDL_SetSurfaceBlendMode(layer_, SDL_BLENDMODE_BLEND);
    bool ok = scratchRenderer_ && layerRenderer_;
    if (!ok) FreeScratch();
    return ok;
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
    if (!EnsureScratch(width, height)) return false;

    // The software renderer leaves its last clip on the surface, which would fence the clear in.
    SDL_Rect region{0, 0, width, height};
    SDL_SetClipRect(scratch_, nullptr);
    SDL_FillRect(scratch_, &region, 0);
    SDL_RenderSetClipRect(scratchRenderer_, &region);
    SDL_RenderSetClipRect(layerRenderer_, &region);
    SDL_SetRenderDrawBlendMode(scratchRenderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(layerRenderer_, SDL_BLENDMODE_NONE);
    static std::vector<SDL_Vertex> vertices;  // grown on misses only
    static std::vector<int> indices;
    for (const VectorSprite::Run& run : sprite.runs) {
        vertices.clear();
        for (int i = run.vertexStart; i < run.vertexStart + run.vertexCount; ++i) {
            Vec2 p = sprite.positions[size_t(i)];
            uint32_t c = sprite.colors[size_t(i)].ToRGBA8();
            vertices.push_back({{p.x * mx * sx + float(ox), float(oy) - p.y * sy},
                                {Uint8(c >> 24), Uint8(c >> 16), Uint8(c >> 8), Uint8(c)},
                                {0, 0}});
        }
        // Indices are relative to the run's first vertex.
        indices.assign(sprite.indices.begin() + run.indexStart,
                       sprite.indices.begin() + run.indexStart + run.indexCount);
        for (int& i : indices)
            i -= run.vertexStart;
        if (!run.translucent) {
            // Opaque shapes simply replace what is under them.
            SDL_RenderGeometry(scratchRenderer_, nullptr, vertices.data(), int(vertices.size()),
                               indices.data(), int(indices.size()));
            continue;
        }
        // Blended triangle by triangle, a shape would darken where its own triangles meet.
        SDL_RenderFlush(scratchRenderer_);
        SDL_SetClipRect(layer_, nullptr);
        SDL_FillRect(layer_, &region, 0);
        SDL_RenderGeometry(layerRenderer_, nullptr, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
        SDL_RenderFlush(layerRenderer_);
        SDL_SetClipRect(layer_, nullptr);
        SDL_SetClipRect(scratch_, nullptr);
        SDL_Rect to = region;
        SDL_BlitSurface(layer_, &region, scratch_, &to);
    }
    SDL_RenderFlush(scratchRenderer_);
    Unpremultiply(scratch_, width, height);

    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return false;
    SDL_UpdateTexture(texture, nullptr, scratch_->pixels, scratch_->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    out = {texture, width, height, sx, sy, ox, oy};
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
    bool off = !Near(sx, s.entry.scaleX) || !Near(sy, s.entry.scaleY);
    if (off && s.steadyFrames >= kSettleFrames && refinedThisFrame_ < kRefinesPerFrame) {
        Entry fresh;
        if (Rasterise(sprite, sx, sy, mirrored, fresh)) {
            ++refinedThisFrame_;
            Drop(s);
            s.entry = fresh;
        }
    }
    return &s.entry;
}

void SpriteCache::EndFrame() {
    ++frame_;
    refinedThisFrame_ = 0;
    // Scratch for a large sprite is made again by the next large miss, which makes a texture
    // anyway; kept, it would hold megabytes between screens.
    if (scratch_ && size_t(scratch_->w) * size_t(scratch_->h) > kKeptScratch) FreeScratch();
    // Least recently used first, never what the frame just drawn used.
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
