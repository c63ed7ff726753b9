// Texts laid out from cached glyphs: texel for texel what SDL_ttf renders for the whole line, and
// a text that changes reuses the room of its old values instead of making new textures.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/render/DrawBackend.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextCache.h"

using namespace eng;

namespace {

std::string FontFile() {
    std::string error;
    return TextCache::FontPath(error);
}

// One face per (size, outline), opened as the cache's own would be.
class Fonts {
  public:
    Fonts() {
        if (!TTF_WasInit()) TTF_Init();
    }
    ~Fonts() {
        for (auto& [key, font] : open_)
            TTF_CloseFont(font);
    }
    TTF_Font* At(int size, int outline) {
        TTF_Font*& font = open_[{size, outline}];
        if (!font) {
            font = TTF_OpenFont(FontFile().c_str(), size);
            if (font && outline > 0) TTF_SetFontOutline(font, outline);
        }
        return font;
    }

  private:
    std::map<std::pair<int, int>, TTF_Font*> open_;
};

struct Texels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};

Texels Rendered(TTF_Font* font, const std::string& text, int wrap) {
    Texels t;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(),
                                                    SDL_Color{255, 255, 255, 255}, Uint32(wrap));
    if (!s) return t;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    t.width = argb->w, t.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        t.argb.insert(t.argb.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
    return t;
}

// The texts of a language table that the glyph path takes (one line of composed characters).
std::vector<std::string> TableTexts(const char* language) {
    std::ifstream in(std::string(SKYSHOT_ASSETS_DIR) + "/data/text/" + language + ".json");
    nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::string> texts;
    for (auto& [key, value] : table.items()) {
        std::string text = value.get<std::string>();
        if (!text.empty() && GlyphCache::Composable(text)) texts.push_back(text);
    }
    return texts;
}

class TextCompose : public ::testing::Test {
  protected:
    void SetUp() override {
        if (FontFile().empty()) GTEST_SKIP() << "no CJK font";
    }
    // Composed and rendered whole agree for every text at every size and outline given; the
    // texts that differ are listed.
    void ExpectSame(const std::vector<std::string>& texts, std::initializer_list<int> sizes,
                    std::initializer_list<int> outlines, int wrap = 0) {
        Fonts fonts;
        GlyphCache glyphs([&fonts](int size, int outline) { return fonts.At(size, outline); });
        std::vector<uint32_t> composed;
        int checked = 0;
        for (int size : sizes)
            for (int outline : outlines)
                for (const std::string& text : texts) {
                    Texels whole = Rendered(fonts.At(size, outline), text, wrap);
                    int w = 0, h = 0;
                    ASSERT_TRUE(glyphs.Measure(text, size, outline, w, h)) << text;
                    if (wrap > 0 && w > wrap) continue;  // SDL_ttf's to break
                    composed.assign(size_t(w) * size_t(h), 0);
                    glyphs.Compose(text, size, outline, composed.data(), w, h);
                    EXPECT_TRUE(w == whole.width && h == whole.height && composed == whole.argb)
                        << "\"" << text << "\" at " << size << " px, outline " << outline << ": "
                        << w << "x" << h << " composed, " << whole.width << "x" << whole.height
                        << " rendered";
                    ++checked;
                }
        EXPECT_GT(checked, 0);
    }
};

TEST_F(TextCompose, EveryPairOfSignsAndDigitsIsSdlTtfsLine) {
    // Pair kerning is the one way a neighbour moves a glyph: every pair is checked.
    const std::string signs = "0123456789 +-.,:/%()!?";
    std::vector<std::string> pairs;
    for (char a : signs)
        for (char b : signs)
            pairs.push_back(std::string{a, b});
    ExpectSame(pairs, {27, 40}, {0, 4});
}

TEST_F(TextCompose, TheGamesOneLineTextsAreSdlTtfsLine) {
    std::vector<std::string> texts = TableTexts("zh");
    for (const std::string& t : TableTexts("en"))
        texts.push_back(t);
    texts.insert(texts.end(),
                 {"金币 35", "+120", "-35", "第 20 关", "  12  ", "9999999", "（100%）"});
    ExpectSame(texts, {40, 64}, {0});
    ExpectSame(texts, {40}, {6});
}

TEST_F(TextCompose, AWrappedLineThatFitsIsTheSame) {
    // Wrapping only matters past the width: a line that fits is laid out as an unwrapped one,
    // spaces at either end kept.
    ExpectSame({"12345", " 35", "35 ", "金币 35", "+120"}, {40}, {0, 3}, 134);
}

TEST(GlyphCacheText, ComposesOnlyCharactersNoNeighbourMoves) {
    struct Case {
        const char* text;
        bool composed;
    } cases[] = {
        {"12345", true},        {"+1,200", true},     {"第20关", true},
        {"（金币）：35", true}, {"Score 980", false}, {"To", false},
        {"x2", false},          {"1\n2", false},      {"\xE9\x87", false},  // a cut sequence
        {"\xFF", false},        {"😀", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlyphCache::Composable(c.text), c.composed) << c.text;
}

// A back end that keeps the texels it is given, and counts what it is asked to do.
class KeepingBackend : public DrawBackend {
  public:
    struct Kept : Texture {
        Kept(int w, int h) : Texture(w, h) {}
        std::vector<uint32_t> texels;
    };
    int made = 0, rewritten = 0;

    std::unique_ptr<Texture> MakeTexture(int width, int height, const uint32_t* pixels,
                                         int pitch) override {
        ++made;
        auto t = std::make_unique<Kept>(width, height);
        Fill(*t, pixels, pitch);
        return t;
    }
    bool Rewrite(Texture& texture, const uint32_t* pixels, int pitch) override {
        ++rewritten;
        Fill(static_cast<Kept&>(texture), pixels, pitch);
        return true;
    }
    void Clear(SDL_Color) override {}
    void SetClip(const SDL_Rect*) override {}
    void Copy(const TextureCopy&) override {}
    void Triangles(Texture*, bool, std::span<const SDL_Vertex>, std::span<const int>) override {}
    void EndBatches() override {}

  private:
    static void Fill(Kept& t, const uint32_t* pixels, int pitch) {
        t.texels.clear();
        for (int y = 0; y < t.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
            t.texels.insert(t.texels.end(), row, row + t.width());
        }
    }
};

TEST_F(TextCompose, ACounterReusesTheTexturesOfItsOldValues) {
    KeepingBackend backend;
    TextCache cache(&backend);
    Fonts fonts;
    auto texels = [](const TextCache::Entry* e) {
        return static_cast<const KeepingBackend::Kept*>(e->texture)->texels;
    };
    // A label drawn every frame, and a score that changes: three digits, then four.
    const TextCache::Entry* label = cache.Get("得分", 40, 0);
    ASSERT_NE(label, nullptr);
    std::vector<uint32_t> labelTexels = texels(label);
    int madeBefore = 0;
    for (int score = 100; score < 160; ++score) {
        if (score == 120) madeBefore = backend.made;
        ASSERT_EQ(cache.Get("得分", 40, 0), label);
        const TextCache::Entry* e = cache.Get(std::to_string(score), 40, 0);
        ASSERT_NE(e, nullptr);
        Texels whole = Rendered(fonts.At(40, 0), std::to_string(score), 0);
        ASSERT_EQ(texels(e), whole.argb) << score;
        cache.EndFrame();
    }
    EXPECT_EQ(backend.made, madeBefore) << "once the first values are undrawn, no new texture";
    EXPECT_GT(cache.reused(), 30u);
    EXPECT_EQ(texels(label), labelTexels) << "a text drawn every frame keeps its texture";
    // A value shown again after its room was taken is laid out again, not read from the old room.
    const TextCache::Entry* again = cache.Get("100", 40, 0);
    EXPECT_EQ(texels(again), Rendered(fonts.At(40, 0), "100", 0).argb);
    // Four digits: another size, a texture of its own once, reused from then on.
    int made = backend.made;
    for (int score = 1000; score < 1010; ++score) {
        cache.Get(std::to_string(score), 40, 0);
        cache.EndFrame();
    }
    EXPECT_LE(backend.made - made, 3);
}

TEST_F(TextCompose, TextsDrawnInOneFrameNeverShareATexture) {
    KeepingBackend backend;
    TextCache cache(&backend);
    for (int frame = 0; frame < 8; ++frame) {
        // Two changing values of one size on screen together, and one shown a frame in four.
        const TextCache::Entry* a = cache.Get(std::to_string(10 + frame), 40, 0);
        const TextCache::Entry* b = cache.Get(std::to_string(50 + frame), 40, 0);
        const TextCache::Entry* c = frame % 4 == 0 ? cache.Get("99", 40, 0) : nullptr;
        EXPECT_NE(a->texture, b->texture) << frame;
        if (c) {
            EXPECT_TRUE(c->texture != a->texture && c->texture != b->texture) << frame;
        }
        cache.EndFrame();
    }
}

}  // namespace
