#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Math.h"
#include "engine/render/GlyphCache.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class DrawBackend;
class Texture;

// Texts rasterised by SDL_ttf with the game's CJK font, as white textures tinted when drawn.
// A texture is kept per (text, pixel size, wrap width): an unchanged text is never rasterised
// again. Textures unused for a while are dropped once the cache grows past its budget.
//
// A one-line text of the characters GlyphCache composes is laid out from cached glyphs instead,
// into the texture and the slot of a composed text of its size not drawn for a few frames: a
// counter that changes keeps reusing what its old values held, and a steady frame allocates
// nothing. The texels are SDL_ttf's for the line either way.
class TextCache {
  public:
    explicit TextCache(DrawBackend* backend);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font file: $SKYSHOT_FONT, else the system's WenQuanYi Micro Hei. Empty, with a
    // reason naming the setting, when neither exists.
    static std::string FontPath(std::string& error);

    struct Entry {
        Texture* texture = nullptr;  // null for an empty text; owned by the cache
        int width = 0, height = 0;   // pixels
        int64_t lastUsed = 0;
    };
    // The texture of that text at that pixel size, wrapped at wrapWidth pixels (0: only at
    // "\n"). With an outline, the texture is the ring that many pixels wide round the glyphs
    // instead, and larger by the outline on every side. Null when the font is missing (see
    // error()).
    const Entry* Get(std::string_view utf8, int pixelSize, int wrapWidth, int outline = 0);
    // Pixel size of a text without keeping a texture.
    Vec2 Measure(std::string_view utf8, int pixelSize, int wrapWidth);

    // Called once per frame: ages entries and trims the cache past its budget.
    void EndFrame();
    void Clear();

    uint64_t hits() const { return hits_; }
    // Misses laid out from cached glyphs, and those of them that reused an old text's room.
    uint64_t composed() const { return composed_; }
    uint64_t reused() const { return reused_; }
    size_t glyphs() const { return glyphs_.size(); }
    // Rasterisations by SDL_ttf so far: whole texts, and glyphs of composed ones.
    uint64_t rasterised() const { return misses_ - composed_ + glyphs_.rasterised(); }
    uint64_t misses() const { return misses_; }
    size_t size() const { return entries_.size(); }
    const std::string& error() const { return error_; }

  private:
    struct Stored {
        std::string text;
        int pixelSize, wrapWidth, outline;
        Entry entry;
        bool composed = false;
    };
    TTF_Font* Font(int pixelSize, int outline);
    bool Matches(const Stored& s, std::string_view utf8, int pixelSize, int wrapWidth,
                 int outline) const;
    // Lays a text out from glyphs into the frame's texel buffer; false when it is not composable.
    bool ComposeText(std::string_view utf8, int pixelSize, int wrapWidth, int outline, int& width,
                     int& height);
    // A composed entry of that size undrawn for a few frames, or none.
    std::unordered_map<uint64_t, Stored>::iterator Reusable(int width, int height);
    const Entry* StoreComposed(uint64_t key, std::string_view utf8, int pixelSize, int wrapWidth,
                               int outline, int width, int height);
    static uint64_t Key(std::string_view text, int pixelSize, int wrapWidth, int outline);

    DrawBackend* backend_;
    std::string fontPath_, error_;
    bool fontChecked_ = false;
    // One open face per outline width, set to the size last asked for: each face holds a few
    // hundred kilobytes, and a size change only empties its glyph cache.
    struct OpenFont {
        TTF_Font* font;
        int pixelSize;
    };
    std::unordered_map<int, OpenFont> fonts_;
    std::unordered_map<uint64_t, Stored> entries_;
    GlyphCache glyphs_;
    std::vector<uint32_t> texels_;  // the last composed text; keeps its room
    std::vector<int64_t> ages_;     // the trim's scratch
    int64_t frame_ = 0;
    uint64_t hits_ = 0, misses_ = 0, composed_ = 0, reused_ = 0;
};

}  // namespace eng
