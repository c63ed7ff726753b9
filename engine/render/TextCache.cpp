/*
 * Turns text into white textures and keeps them in a map keyed by a hash of text, size, wrap width
 * and outline. Get answers from the map when it can; on a miss it first tries to lay the line out
 * from cached glyphs (ComposeText, then StoreComposed), and otherwise has SDL_ttf render the text
 * whole. The glyph cache is handed Font as its callback, so both ways draw on the same open faces.
 * Entries are stamped with frame_ when asked for, and EndFrame advances it, so reuse and trimming
 * both depend on that call coming once per frame.
 */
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
// Frames a composed text goes undrawn before its room is reused: its last draw is long flushed.
constexpr int64_t kStaleFrames = 2;
// Glyphs kept: every glyph of the game's texts at a dozen sizes, a few times over.
constexpr size_t kGlyphBudget = size_t(4) << 20;

// The rendered text as a texture of the back end; converted first should SDL_ttf hand back
// another pixel format.
std::unique_ptr<Texture> Upload(DrawBackend& backend, SDL_Surface* surface) {
    // The caller keeps ownership of the surface passed in; only a converted copy is freed here.
    // Null comes back when the conversion fails or the back end makes no texture.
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
    // A path that is set but does not exist is an error, not a reason to fall back to the default
    // font. An empty value counts as unset.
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

TextCache::TextCache(DrawBackend* backend)
    : backend_(backend),
      glyphs_([this](int pixelSize, int outline) { return Font(pixelSize, outline); }) {
    // Room for the whole budget and the sweep's overshoot: slots taken over never rehash.
    entries_.reserve(kBudget * 2);
}

TextCache::~TextCache() {
    Clear();
    for (auto& [outline, open] : fonts_)
        TTF_CloseFont(open.font);
}

// Entries hold raw texture pointers, so a path that drops one must delete its texture first;
// erasing from the map alone would leak it. Entry pointers handed out by Get dangle after this,
// while open fonts, counters and the frame number are kept.
void TextCache::Clear() {
    for (auto& [key, s] : entries_)
        delete s.entry.texture;
    entries_.clear();
    glyphs_.Clear();
}

// Faces are keyed by outline because the outline is set once, on opening; only the size changes
// afterwards. A returned face therefore has the asked size only until the next call for the same
// outline with another size.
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
        // The path lookup and the start of SDL_ttf are tried once, so a missing font is logged a
        // single time and later calls stop at the empty path below.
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
    // Each number goes in as four bytes, lowest first, so size 20 with wrap 0 and size 0 with wrap
    // 20 feed the hash different sequences.
    for (int v : {pixelSize, wrapWidth, outline})
        for (int i = 0; i < 4; ++i)
            mix(uint8_t(v >> (8 * i)));
    return h;
}

bool TextCache::Matches(const Stored& s, std::string_view utf8, int pixelSize, int wrapWidth,
                        int outline) const {
    // The map's key is only a hash, which two texts can share, so the full comparison decides
    // whether a slot really holds this text.
    return s.text == utf8 && s.pixelSize == pixelSize && s.wrapWidth == wrapWidth &&
           s.outline == outline;
}

bool TextCache::ComposeText(std::string_view utf8, int pixelSize, int wrapWidth, int outline,
                            int& width, int& height) {
    if (utf8.empty() || !GlyphCache::Composable(utf8)) return false;
    if (!glyphs_.Measure(utf8, pixelSize, outline, width, height)) return false;
    // A line that would wrap is SDL_ttf's to break.
    if (wrapWidth > 0 && width > wrapWidth) return false;
    size_t texels = size_t(width) * size_t(height);
    // The buffer grows to the largest text composed and never shrinks. Only the first width *
    // height texels belong to the current text, in packed rows, which is why StoreComposed passes
    // width * 4 bytes as the pitch.
    if (texels_.size() < texels) texels_.resize(texels);
    glyphs_.Compose(utf8, pixelSize, outline, texels_.data(), width, height);
    return true;
}

std::unordered_map<uint64_t, TextCache::Stored>::iterator TextCache::Reusable(int width,
                                                                              int height) {
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Stored& s = it->second;
        // The size must match exactly, because the texture is rewritten and not resized. An entry
        // last used in frame 10 qualifies from frame 12 on (10 <= 12 - 2), and among several the
        // longest unused wins.
        if (s.composed && s.entry.texture && s.entry.width == width && s.entry.height == height &&
            s.entry.lastUsed <= frame_ - kStaleFrames &&
            (best == entries_.end() || s.entry.lastUsed < best->second.entry.lastUsed))
            best = it;
    }
    return best;
}

const TextCache::Entry* TextCache::StoreComposed(uint64_t key, std::string_view utf8, int pixelSize,
                                                 int wrapWidth, int outline, int width,
                                                 int height) {
    if (auto clash = entries_.find(key); clash != entries_.end()) {
        // A hash collision: the newer text takes the slot.
        delete clash->second.entry.texture;
        entries_.erase(clash);
    }
    ++misses_;
    ++composed_;
    auto old = Reusable(width, height);
    if (old != entries_.end() &&
        backend_->Rewrite(*old->second.entry.texture, texels_.data(), width * 4)) {
        ++reused_;
        // Moving the node gives the entry a new key without allocating another one. Any entry
        // under that key was erased above, as insert would otherwise refuse the node. The entry
        // keeps its address, so a pointer kept from the old text now describes the new one.
        auto node = entries_.extract(old);
        node.key() = key;
        Stored& s = node.mapped();
        s.text.assign(utf8);
        s.pixelSize = pixelSize, s.wrapWidth = wrapWidth, s.outline = outline;
        s.entry.lastUsed = frame_;
        return &entries_.insert(std::move(node)).position->second.entry;
    }
    std::unique_ptr<Texture> texture =
        backend_->MakeTexture(width, height, texels_.data(), width * 4);
    if (!texture) return nullptr;
    Stored stored{std::string(utf8),
                  pixelSize,
                  wrapWidth,
                  outline,
                  {texture.release(), width, height, frame_},
                  true};
    return &entries_.emplace(key, std::move(stored)).first->second.entry;
}

const TextCache::Entry* TextCache::Get(std::string_view utf8, int pixelSize, int wrapWidth,
                                       int outline) {
    // Clamped before hashing, so negative outlines share the entry of outline 0.
    outline = std::max(0, outline);
    uint64_t key = Key(utf8, pixelSize, wrapWidth, outline);
    auto it = entries_.find(key);
    if (it != entries_.end() && Matches(it->second, utf8, pixelSize, wrapWidth, outline)) {
        ++hits_;
        it->second.entry.lastUsed = frame_;
        return &it->second.entry;
    }
    int width = 0, height = 0;
    // StoreComposed may erase the slot that `it` points to, so `it` must not be used once that
    // call has been made.
    if (ComposeText(utf8, pixelSize, wrapWidth, outline, width, height))
        return StoreComposed(key, utf8, pixelSize, wrapWidth, outline, width, height);
    TTF_Font* font = Font(pixelSize, outline);
    if (!font) return nullptr;
    ++misses_;
    // The stored copy also supplies the terminating zero that SDL_ttf needs and a string_view does
    // not promise. An empty text keeps a null texture and zero size, and is found as a hit next
    // time.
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
    // No entry, as with a missing font, measures as zero by zero.
    return e ? Vec2{float(e->width), float(e->height)} : Vec2{};
}

void TextCache::EndFrame() {
    ++frame_;
    glyphs_.Trim(kGlyphBudget);
    if (entries_.size() <= kBudget) return;
    // Drop the oldest half of what is over budget in one sweep, never this frame's texts.
    std::vector<int64_t>& ages = ages_;
    ages.clear();
    for (auto& [k, s] : entries_)
        ages.push_back(s.entry.lastUsed);
    // With 769 entries, drop is 769 - 384 = 385, and nth_element puts the 385th oldest stamp at
    // index 384. Entries that tie with the cutoff go too, so more than drop may be removed.
    size_t drop = entries_.size() - kBudget / 2;
    std::nth_element(ages.begin(), ages.begin() + long(drop - 1), ages.end());
    // frame_ has already advanced, so the frame just ended is frame_ - 1 and its texts survive,
    // even when that leaves the cache over budget.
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
