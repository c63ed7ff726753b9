#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class DrawBackend;
class Texture;
class VectorSprite;

// Vector sprites rasterised once into textures at the size they are drawn at, so a frame blits
// a few rectangles instead of filling thousands of triangles (the software renderer's cost).
//
// A texture is kept per (sprite, scale bucket on x, scale bucket on y); buckets are a quarter of
// an octave wide, so a zoom across its range rasterises a sprite a handful of times and draws
// it slightly scaled in between. Once a bucket has been asked for one scale for a few frames
// (the zoom has come to rest) it is rasterised again at exactly that scale, a few sprites per
// frame, so resting art is sampled at the drawn size. Textures hold the sprite's own colours:
// tints and fades are colour and alpha modulation. Textures unused this frame are dropped,
// least recently used first, once the cache passes its pixel budget.
//
// Rasterising happens on the CPU (our triangle filler into a buffer that becomes the texture) and
// the back end takes the result, so the window and the headless surface share the same pixels.
class SpriteCache {
  public:
    explicit SpriteCache(DrawBackend* backend);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // A texel of the entry is (x * scaleX + originX, originY - y * scaleY) for a sprite point
    // (x, y) (sprite units, y up): the pivot sits on a texel corner. A mirrored entry holds the
    // sprite mirrored about its pivot: x is -x there.
    struct Entry {
        Texture* texture = nullptr;  // owned by the cache
        int width = 0, height = 0;
        float scaleX = 0, scaleY = 0;  // pixels per sprite unit it was rasterised at
        int originX = 0, originY = 0;
    };
    // The sprite rasterised at (about) that many target pixels per sprite unit on each axis.
    // Null when it would be larger than kMaxSide pixels on a side, or has no triangles.
    // Mirrored: drawn mirrored without a turn is a plain copy, which the software renderer does
    // without the scratch surfaces a flipped copy takes.
    const Entry* Get(const VectorSprite& sprite, float pixelsPerUnitX, float pixelsPerUnitY,
                     bool mirrored = false);

    // Called once per frame after the frame is drawn: trims the cache past its budget.
    void EndFrame();
    void Clear();

    static constexpr int kMaxSide = 2048;
    static constexpr int kBucketsPerOctave = 4;
    // Pixels kept before unused textures are dropped: about what the busiest screen draws at
    // 1080 x 1920 (a fight draws well under half of it); most textures take a byte a pixel.
    void SetBudget(size_t pixels) { budget_ = pixels; }

    uint64_t hits() const { return hits_; }
    uint64_t rasterised() const { return rasterised_; }
    size_t size() const { return entries_.size(); }
    size_t pixels() const { return pixels_; }

  private:
    struct Key {
        const VectorSprite* sprite;
        int bucketX, bucketY;
        bool mirrored;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Stored {
        Entry entry;
        // The texture of the scale it rested at before: a scale swinging between two (a zoom
        // breathing in and out) keeps both instead of rasterising each in turn.
        Entry previous;
        int64_t lastUsed = -1;
        // The scale asked for at the first draw of each of the last frames, to see it settle.
        float askedX = 0, askedY = 0;
        int steadyFrames = 0;
    };
    bool Rasterise(const VectorSprite& sprite, float scaleX, float scaleY, bool mirrored,
                   Entry& out);
    void Drop(Entry& e);
    void Drop(Stored& s);

    DrawBackend* backend_;
    // A translucent shape is filled alone into the layer, then laid over the sprite as one.
    std::vector<uint32_t> layer_;
    std::unordered_map<Key, Stored, KeyHash> entries_;
    size_t budget_ = size_t(4) << 20;
    size_t pixels_ = 0;
    int64_t frame_ = 0;
    int refinedThisFrame_ = 0;
    uint64_t hits_ = 0, rasterised_ = 0;
};

}  // namespace eng
