#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/DrawBackend.h"

namespace eng {

namespace {

constexpr const char* kFontSetting = "SKYSHOT_FONT";
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Textures kept before the least recently used ones are dropped: a screen's worth of texts
// many times over, so only counters that change every frame ever pay for rasterising.
constexpr size_t kBudget = 768;

// The rendered text as a texture of the back end; converted first should SDL_ttf hand back
// another pixel format.
std::unique_ptr<Texture> Upload(DrawBackend& backend, SDL_Surface* surface) {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    auto texture = backend.MakeTexture(argb->w, argb->h, static_cast<const uint32_t*>(argb->pixels),
                                       argb->pitch);
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return texture;
}

bool Exists(const char* path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string TextCache::FontPath(std::string& error) {
    if (const char* env = std::getenv(kFontSetting); env && *env) {
        if (Exists(env)) return env;
        error = std::string("the font set by ") + kFontSetting + " (" + env + ") does not exist";
        return {};
    }
    if (Exists(kDefaultFont)) return kDefaultFont;
    error = std::string("no CJK font: set ") + kFontSetting + " to a .ttf/.ttc file (default " +
            kDefaultFont + ", from fonts-wqy-microhei, is missing)";
    return {};
}

TextCache::TextCache(DrawBackend* backend) : backend_(backend) {}

TextCache::~TextCache() {
    Clear();
    for (auto& [outline, open] : fonts_)
        TTF_CloseFont(open.font);
}

void TextCache::Clear() {
    for (auto& [key, s] : entries_)
        delete s.entry.texture;
    entries_.clear();
}

TTF_Font* TextCache::Font(int pixelSize, int outline) {
    if (auto it = fonts_.find(outline); it != fonts_.end()) {
        OpenFont& open = it->second;
        if (open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0) {
                error_ = std::string("cannot size the font: ") + TTF_GetError();
                return nullptr;
            }
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    if (!fontChecked_) {
        fontChecked_ = true;
        fontPath_ = FontPath(error_);
        if (!fontPath_.empty() && !TTF_WasInit() && TTF_Init() != 0) {
            error_ = std::string("SDL_ttf: ") + TTF_GetError();
            fontPath_.clear();
        }
        if (!error_.empty()) SDL_Log("text: %s", error_.c_str());
    }
    if (fontPath_.empty()) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        error_ = "cannot open font " + fontPath_ + ": " + TTF_GetError();
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[outline] = {font, pixelSize};
    return font;
}

uint64_t TextCache::Key(std::string_view text, int pixelSize, int wrapWidth, int outline) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (char ch : text)
        mix(uint8_t(ch));
    for (int v : {pixelSize, wrapWidth, outline})
        for (int i = 0; i < 4; ++i)
            mix(uint8_t(v >> (8 * i)));
    return h;
}

const TextCache::Entry* TextCache::Get(std::string_view utf8, int pixelSize, int wrapWidth,
                                       int outline) {
    outline = std::max(0, outline);
    uint64_t key = Key(utf8, pixelSize, wrapWidth, outline);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.text == utf8 && it->second.pixelSize == pixelSize &&
        it->second.wrapWidth == wrapWidth && it->second.outline == outline) {
        ++hits_;
        it->second.entry.lastUsed = frame_;
        return &it->second.entry;
    }
    TTF_Font* font = Font(pixelSize, outline);
    if (!font) return nullptr;
    ++misses_;
    Stored stored{std::string(utf8), pixelSize, wrapWidth, outline, {}};
    if (!utf8.empty()) {
        // White glyphs: the draw list tints them with the vertex colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, stored.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(wrapWidth));
        if (surface) {
            stored.entry.texture = Upload(*backend_, surface).release();
            stored.entry.width = surface->w;
            stored.entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    stored.entry.lastUsed = frame_;
    if (it != entries_.end()) {
        // A hash collision: the newer text takes the slot.
        delete it->second.entry.texture;
        it->second = std::move(stored);
        return &it->second.entry;
    }
    return &entries_.emplace(key, std::move(stored)).first->second.entry;
}

Vec2 TextCache::Measure(std::string_view utf8, int pixelSize, int wrapWidth) {
    // Measuring through the cache means a text measured then drawn is rasterised once.
    const Entry* e = Get(utf8, pixelSize, wrapWidth);
    return e ? Vec2{float(e->width), float(e->height)} : Vec2{};
}

void TextCache::EndFrame() {
    ++frame_;
    if (entries_.size() <= kBudget) return;
    // Drop the oldest half of what is over budget in one sweep, never this frame's texts.
    std::vector<int64_t> ages;
    ages.reserve(entries_.size());
    for (auto& [k, s] : entries_)
        ages.push_back(s.entry.lastUsed);
    size_t drop = entries_.size() - kBudget / 2;
    std::nth_element(ages.begin(), ages.begin() + long(drop - 1), ages.end());
    int64_t cutoff = std::min(ages[drop - 1], frame_ - 2);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.entry.lastUsed <= cutoff) {
            delete it->second.entry.texture;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
