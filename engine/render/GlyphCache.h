#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Glyphs rasterised once each per (pixel size, outline), and one-line texts composed from them:
// a text that changes every few frames (a score, a coin count, a damage number) is laid out
// from cached glyphs instead of being rendered whole again by SDL_ttf, which allocates for every
// new string. The composed texels are the ones SDL_ttf renders for the whole line: each glyph's
// own rendering placed at its pen position, overlapping outlines merged as SDL_ttf merges them
// (a bitwise or of the alphas).
//
// Only characters that no neighbour moves are composed (digits, a few signs, CJK): the font's
// pair kerning moves Latin letters, which SDL_ttf shapes as a whole line.
class GlyphCache {
  public:
    // The font at a pixel size and outline, asked for only to rasterise a glyph not seen yet.
    using FontAt = std::function<TTF_Font*(int pixelSize, int outline)>;
    explicit GlyphCache(FontAt font) : font_(std::move(font)) {}

    // True when every character of the text is one of those composed.
    static bool Composable(std::string_view utf8);

    // The text's size in texels, its glyphs rasterised where new; false when a glyph cannot be.
    bool Measure(std::string_view utf8, int pixelSize, int outline, int& width, int& height);
    // Writes the measured text as white straight-alpha ARGB texels, `width` to a row.
    void Compose(std::string_view utf8, int pixelSize, int outline, uint32_t* texels, int width,
                 int height);

    size_t size() const { return glyphs_.size(); }
    uint64_t rasterised() const { return rasterised_; }
    size_t bytes() const { return bytes_; }
    void Clear() {
        glyphs_.clear();
        bytes_ = 0;
    }
    // A text whose size is tweened asks for glyphs at every size it passes through: past the
    // budget the glyphs are dropped together, and the next texts rasterise what they need.
    void Trim(size_t budgetBytes) {
        if (bytes_ > budgetBytes) Clear();
    }

  private:
    struct Glyph {
        int advance = 0;
        int width = 0, height = 0;  // of the glyph's own rendering
        // The part of it that is not wholly transparent, and its alphas.
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<uint8_t> alpha;
    };
    const Glyph* Find(uint32_t codepoint, int pixelSize, int outline);
    bool Rasterise(uint32_t codepoint, int pixelSize, int outline, Glyph& glyph);

    FontAt font_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    size_t bytes_ = 0;
    uint64_t rasterised_ = 0;
};

}  // namespace eng
