/*
 * Reads sprites described as JSON shapes, turns them into coloured triangles and keeps each one by
 * name. Find looks in the library first, then among sprites that worker threads parsed ahead
 * through Prefetch, and reads the file itself only when neither has it. The palette is loaded on
 * the first need, and loading it also opens the way for the workers, who get a copy of it and of
 * the root folder. Library and workers meet only in Ahead, under its mutex, and Clear resets both
 * sides.
 */
#include "engine/render/VectorSprite.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/render/Tessellate.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// Sprites are tessellated once for all sizes they are drawn at: as finely as a large boss at
// the reference resolution needs.
constexpr float kTessellationPixelsPerUnit = 135;

// The is_transparent mark, together with std::equal_to<>, lets the map be searched with a
// string_view without building a std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Sprites sit behind unique_ptr, so the pointers Find returns stay valid while the map grows; they
// end with Clear.
struct Library {
    std::string root = std::string(SKYSHOT_ASSETS_DIR) + "/sprites";
    // Hashed: a start looks sprites up by name a few thousand times, and names share long
    // folder prefixes that an ordered map compares again at every step.
    std::unordered_map<std::string, std::unique_ptr<VectorSprite>, NameHash, std::equal_to<>>
        sprites;
    std::map<std::string, Color, std::less<>> palette;
    bool paletteLoaded = false;
    std::string paletteError;
};

Library& Lib() {
    static Library lib;
    return lib;
}

using Palette = std::map<std::string, Color, std::less<>>;

// Sprites parsed ahead on the template loader's worker threads (Prefetch), waiting for their
// first Find. The workers see only this, under its lock: the library itself stays the main
// thread's.
struct Ahead {
    std::mutex mutex;
    uint64_t generation = 0;  // bumped by Clear: work begun before it is dropped
    std::string root;
    bool paletteReady = false;
    Palette palette;                             // the library's, once loaded
    std::set<std::string, std::less<>> claimed;  // parsed or being parsed, once each
    std::map<std::string, std::unique_ptr<VectorSprite>, std::less<>> ready;
};

Ahead& Pending() {
    static Ahead* ahead = new Ahead;  // workers may still run at exit
    return *ahead;
}

// Refuses any name containing "..", so "a/../b" fails and so does "a..b". Slashes inside a name
// are fine, but a leading one would make the path start elsewhere than intended.
bool IsSpriteName(std::string_view n) {
    return !n.empty() && n.find("..") == std::string_view::npos && n.front() != '/' &&
           n.find('\\') == std::string_view::npos;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void LoadPalette() {
    Library& lib = Lib();
    if (lib.paletteLoaded) return;
    // Set before the file is read, so a missing or malformed palette is not tried again until
    // Clear resets the flag.
    lib.paletteLoaded = true;
    std::string text, path = lib.root + "/palette.json";
    if (!ReadFile(path, text)) return;  // a palette is optional: "#hex" colours still work
    // With exceptions turned off, text that does not parse gives a discarded value, which the
    // object check below also catches.
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) {
        lib.paletteError = path + ": not a JSON object";
        return;
    }
    for (auto& [name, value] : j.items()) {
        Color c;
        // A bad entry is noted and skipped while the others still load; paletteError keeps the
        // last one met.
        if (value.is_string() && Color::FromHex(value.get<std::string>(), c))
            lib.palette[name] = c;
        else
            lib.paletteError = path + ": /" + name + ": not a \"#RRGGBB\" colour";
    }
    // Workers get copies, so they never touch Lib(). The early returns above leave paletteReady
    // false, and Prefetch does nothing while it is.
    Ahead& ahead = Pending();
    std::lock_guard lock(ahead.mutex);
    ahead.root = lib.root;
    ahead.palette = lib.palette;
    ahead.paletteReady = true;
}

// Carries what an error message needs, the sprite's name and the place in the JSON, through the
// field readers. The name is only a view, so its text must outlive the parse.
struct Reader {
    std::string_view name;
    std::string path;
    const Palette* palette = nullptr;  // a worker's copy; null: the library's
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("sprite " + std::string(name) + ": " +
                                 (path.empty() ? "/" : path) + ": " + what);
    }
    // The fallback covers an absent key only: a value of the wrong type fails even when the field
    // is optional.
    float Number(const Json& j, const char* key, float fallback, bool required = false) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(std::string("missing \"") + key + "\"");
            return fallback;
        }
        if (!it->is_number()) Fail(std::string("\"") + key + "\" is not a number");
        return it->get<float>();
    }
    Vec2 Point(const Json& v, const std::string& what) {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(what + " is not [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Vec2 PointField(const Json& j, const char* key, Vec2 fallback, bool required = false) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(std::string("missing \"") + key + "\"");
            return fallback;
        }
        return Point(*it, std::string("\"") + key + "\"");
    }
    std::vector<Vec2> Points(const Json& j, size_t minimum) {
        auto it = j.find("points");
        if (it == j.end() || !it->is_array()) Fail("missing \"points\"");
        std::vector<Vec2> pts;
        for (auto& p : *it)
            pts.push_back(Point(p, "a point"));
        if (pts.size() < minimum) Fail("needs at least " + std::to_string(minimum) + " points");
        return pts;
    }
    Color ColorOf(const Json& j) {
        auto it = j.find("color");
        if (it == j.end() || !it->is_string()) Fail("missing \"color\"");
        std::string text = it->get<std::string>();
        Color c;
        // A leading '#' means a hex colour; other text is looked up in the palette.
        if (!(text.starts_with('#') ? Color::FromHex(text, c) : NamedColor(text, c)))
            Fail("unknown colour \"" + text + "\"");
        // Scales the colour's own alpha instead of replacing it: an alpha of 0.5 on an opaque
        // colour gives 0.5, and ParseWith then treats the shape as translucent.
        c.a *= Number(j, "alpha", 1);
        return c;
    }
    bool NamedColor(const std::string& text, Color& c) const {
        // This way loads and reads the main thread's library, so a Reader used on a worker must
        // have its palette set.
        if (!palette) return SpriteLibrary::PaletteColor(text, c);
        auto it = palette->find(text);
        if (it == palette->end()) return false;
        c = it->second;
        return true;
    }
};

std::unique_ptr<VectorSprite> ParseWith(Reader rd, std::string_view text);

// Shapes append to the end of the mesh, so a run can grow by adding to its counts. Two opaque
// shapes, a translucent one and another opaque one give three runs: the first two merged, then one
// each, which keeps the drawing order.
void AddToRuns(VectorSprite& s, int firstVertex, int firstIndex, bool translucent) {
    int vertices = int(s.positions.size()) - firstVertex,
        indices = int(s.indices.size()) - firstIndex;
    if (indices == 0) return;
    // A translucent shape keeps a run of its own: the sprite cache lays each one over what is
    // below as a whole, so its own triangles never blend over each other.
    if (!s.runs.empty() && !translucent && !s.runs.back().translucent) {
        s.runs.back().vertexCount += vertices;
        s.runs.back().indexCount += indices;
    } else {
        s.runs.push_back({firstVertex, vertices, firstIndex, indices, translucent});
    }
}

}  // namespace

std::unique_ptr<VectorSprite> SpriteLibrary::Parse(std::string_view name, std::string_view text) {
    return ParseWith(Reader{name, ""}, text);
}

namespace {
// Shapes are read in file order and share one mesh, so later shapes lie over earlier ones. Fail
// throws, as does the JSON library on some wrongly typed values, and the half-built sprite is then
// freed with its unique_ptr. Callers that must not throw catch std::exception.
std::unique_ptr<VectorSprite> ParseWith(Reader rd, std::string_view text) {
    std::string_view name = rd.name;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) rd.Fail("not valid JSON");
    if (!j.is_object()) rd.Fail("not a JSON object");
    auto shapes = j.find("shapes");
    if (shapes == j.end() || !shapes->is_array()) rd.Fail("missing \"shapes\"");

    auto sprite = std::make_unique<VectorSprite>();
    sprite->name = std::string(name);
    Mesh mesh{sprite->positions, sprite->indices};
    for (size_t i = 0; i < shapes->size(); ++i) {
        const Json& s = (*shapes)[i];
        rd.path = "/shapes/" + std::to_string(i);
        if (!s.is_object()) rd.Fail("not a shape object");
        std::string type = s.value("type", "");
        Color color = rd.ColorOf(s);
        // Noted before the shape adds anything, so AddToRuns can tell which vertices and indices
        // are its own.
        int firstVertex = int(sprite->positions.size()), firstIndex = int(sprite->indices.size());
        float rot = rd.Number(s, "rotation", 0);
        if (type == "rect") {
            tess::Rect(mesh, rd.PointField(s, "center", {}), rd.PointField(s, "size", {}, true),
                       rot);
        } else if (type == "roundrect") {
            tess::RoundRect(mesh, rd.PointField(s, "center", {}),
                            rd.PointField(s, "size", {}, true), rd.Number(s, "radius", 0, true),
                            rot, kTessellationPixelsPerUnit);
        } else if (type == "circle") {
            float r = rd.Number(s, "radius", 0, true);
            // Turning a circle changes nothing, so its rotation is passed as 0.
            tess::Ellipse(mesh, rd.PointField(s, "center", {}), {r, r}, 0,
                          kTessellationPixelsPerUnit);
        } else if (type == "ellipse") {
            tess::Ellipse(mesh, rd.PointField(s, "center", {}), rd.PointField(s, "radii", {}, true),
                          rot, kTessellationPixelsPerUnit);
        } else if (type == "polygon") {
            auto pts = rd.Points(s, 3);
            if (!tess::Polygon(mesh, pts)) rd.Fail("the polygon has no area");
        } else if (type == "line") {
            auto pts = rd.Points(s, 2);
            tess::Polyline(mesh, pts, rd.Number(s, "width", 0, true), s.value("closed", false));
        } else {
            rd.Fail("unknown shape type \"" + type + "\"");
        }
        // Existing entries are left alone by resize, so only the vertices this shape added take
        // its colour and the two arrays stay the same length.
        sprite->colors.resize(sprite->positions.size(), color);
        AddToRuns(*sprite, firstVertex, firstIndex, color.a < 1);
    }
    rd.path.clear();

    // Bounds may be given by the file and need not enclose the drawing; without them they are the
    // box round all vertices. A sprite with neither bounds nor vertices keeps its default values.
    if (auto b = j.find("bounds"); b != j.end()) {
        if (!b->is_array() || b->size() != 4) rd.Fail("\"bounds\" is not [minX, minY, maxX, maxY]");
        sprite->boundsMin = {(*b)[0].get<float>(), (*b)[1].get<float>()};
        sprite->boundsMax = {(*b)[2].get<float>(), (*b)[3].get<float>()};
    } else if (!sprite->positions.empty()) {
        Vec2 lo = sprite->positions[0], hi = lo;
        for (Vec2 p : sprite->positions) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        sprite->boundsMin = lo;
        sprite->boundsMax = hi;
    }
    // The extent starts from the bounds and grows to cover each vertex. With bounds of -1 to 1 and
    // a vertex at x = 1.5, boundsMax.x stays 1 while extentMax.x becomes 1.5.
    sprite->extentMin = sprite->boundsMin;
    sprite->extentMax = sprite->boundsMax;
    for (Vec2 p : sprite->positions) {
        sprite->extentMin = {std::min(sprite->extentMin.x, p.x),
                             std::min(sprite->extentMin.y, p.y)};
        sprite->extentMax = {std::max(sprite->extentMax.x, p.x),
                             std::max(sprite->extentMax.y, p.y)};
    }
    if (auto a = j.find("anchors"); a != j.end()) {
        if (!a->is_object()) rd.Fail("\"anchors\" is not an object of points");
        for (auto& [key, value] : a->items()) {
            // Set for each anchor so that a failure names it, then cleared so that later errors
            // refer to the whole file again.
            rd.path = "/anchors/" + key;
            sprite->anchors[key] = rd.Point(value, "the anchor");
        }
        rd.path.clear();
    }
    if (auto b = j.find("border"); b != j.end()) {
        if (!b->is_array() || b->size() != 4)
            rd.Fail("\"border\" is not [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i) {
            if (!(*b)[i].is_number() || (*b)[i].get<float>() < 0)
                rd.Fail("\"border\" needs four numbers of at least 0");
            sprite->border[i] = (*b)[i].get<float>();
        }
    }
    return sprite;
}

// Walks the whole tree and collects the string under each "sprite" key, at any depth. Repeated
// names are kept here; Prefetch removes them when it claims.
void CollectSpriteNames(const Json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, v] : node.items()) {
            if (key == "sprite" && v.is_string())
                out.push_back(v.get<std::string>());
            else
                CollectSpriteNames(v, out);
        }
    } else if (node.is_array()) {
        for (const Json& v : node)
            CollectSpriteNames(v, out);
    }
}
}  // namespace

// Runs on worker threads. The lock is held to copy the inputs and claim names, then again briefly
// to hand over each result; reading and parsing happen without it, so workers do not hold up each
// other or the main thread.
void SpriteLibrary::Prefetch(const Json& file) {
    std::vector<std::string> names;
    CollectSpriteNames(file, names);
    if (names.empty()) return;
    Ahead& ahead = Pending();
    std::unique_lock lock(ahead.mutex);
    // Colours by name need the palette, which the main thread loads with its first sprite.
    if (!ahead.paletteReady) return;
    uint64_t generation = ahead.generation;
    std::string root = ahead.root;
    Palette palette = ahead.palette;
    // The name check comes first, so a bad name is never claimed. The insert fails for a name
    // already claimed, which drops both repeats within this file and sprites another worker or
    // Find has taken.
    std::erase_if(names, [&](const std::string& n) {
        return !IsSpriteName(n) || !ahead.claimed.insert(n).second;
    });
    lock.unlock();
    for (const std::string& n : names) {
        std::string text;
        std::unique_ptr<VectorSprite> sprite;
        // A failure is left for Find to meet and report.
        if (!ReadFile(root + "/" + n + ".json", text)) continue;
        try {
            // The palette pointer refers to this call's own copy, which stays unchanged even if
            // Clear empties the shared one meanwhile.
            sprite = ParseWith(Reader{n, "", &palette}, text);
        } catch (const std::exception&) {
            continue;
        }
        lock.lock();
        // A changed generation means Clear ran while this sprite was being parsed, perhaps for
        // another root, so the result is dropped.
        if (ahead.generation == generation) ahead.ready.emplace(n, std::move(sprite));
        lock.unlock();
    }
}

// Clear comes first and closes paletteReady, so no worker starts with the old root; the new one
// reaches them when the palette is next loaded.
void SpriteLibrary::SetRoot(std::string folder) {
    Clear();
    Lib().root = std::move(folder);
}

const std::string& SpriteLibrary::Root() {
    return Lib().root;
}

// Destroys the sprites, so pointers and references obtained from Find or Get must not be used
// afterwards.
void SpriteLibrary::Clear() {
    Library& lib = Lib();
    lib.sprites.clear();
    lib.palette.clear();
    lib.paletteLoaded = false;
    lib.paletteError.clear();
    Ahead& ahead = Pending();
    std::lock_guard lock(ahead.mutex);
    ++ahead.generation;
    ahead.paletteReady = false;
    ahead.palette.clear();
    ahead.claimed.clear();
    ahead.ready.clear();
}

// Loads the palette if needed; `out` is left untouched when the name is unknown.
bool SpriteLibrary::PaletteColor(std::string_view name, Color& out) {
    LoadPalette();
    auto& palette = Lib().palette;
    auto it = palette.find(name);
    if (it == palette.end()) return false;
    out = it->second;
    return true;
}

namespace {
// A sprite a worker parsed, or null; one it has not started on is no longer its to parse.
std::unique_ptr<VectorSprite> TakePrefetched(const std::string& name) {
    Ahead& ahead = Pending();
    std::lock_guard lock(ahead.mutex);
    // Claimed whether or not a result is ready, so no worker begins it later. If one is parsing it
    // right now, null is returned without waiting and Find parses the file itself.
    ahead.claimed.insert(name);
    auto it = ahead.ready.find(name);
    if (it == ahead.ready.end()) return nullptr;
    std::unique_ptr<VectorSprite> sprite = std::move(it->second);
    ahead.ready.erase(it);
    return sprite;
}
}  // namespace

// The returned pointer belongs to the library. A failure is not remembered, so asking again reads
// the file again, and `error` is written only when null is returned.
const VectorSprite* SpriteLibrary::Find(std::string_view name, std::string& error) {
    Library& lib = Lib();
    if (auto it = lib.sprites.find(name); it != lib.sprites.end()) return it->second.get();
    // Names are folder/name below the root: nothing may climb out of it.
    std::string n(name);
    if (!IsSpriteName(n)) {
        error = "sprite \"" + n + "\": not a sprite name";
        return nullptr;
    }
    // Must come before the lookup of prefetched sprites and the parse, since this first load is
    // what allows Prefetch to work at all.
    LoadPalette();  // and with it, the workers may start
    if (std::unique_ptr<VectorSprite> ahead = TakePrefetched(n)) {
        const VectorSprite* raw = ahead.get();
        lib.sprites.emplace(n, std::move(ahead));
        return raw;
    }
    std::string text, path = lib.root + "/" + n + ".json";
    if (!ReadFile(path, text)) {
        error = "sprite \"" + n + "\": no file " + path;
        return nullptr;
    }
    try {
        auto sprite = Parse(n, text);
        const VectorSprite* raw = sprite.get();
        lib.sprites.emplace(n, std::move(sprite));
        return raw;
    } catch (const std::exception& e) {
        // Parse errors already name the sprite and the place in its JSON; the file's path is added
        // here.
        error = std::string(e.what()) + " (" + path + ")";
        return nullptr;
    }
}

// For callers that cannot go on without the sprite: Find's error becomes an exception.
const VectorSprite& SpriteLibrary::Get(std::string_view name) {
    std::string error;
    const VectorSprite* s = Find(name, error);
    if (!s) throw std::runtime_error(error);
    return *s;
}

std::vector<std::string> SpriteLibrary::AllNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    fs::path root(Lib().root);
    // The error code stops the walk in place of an exception, so a root that cannot be opened
    // gives an empty list.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), root);
        if (!rel.has_parent_path()) continue;  // palette and sky data, not sprites
        // A file enemies/boss.json under the root becomes "enemies/boss", the form Find takes;
        // generic_string keeps forward slashes on each platform.
        names.push_back((rel.parent_path() / rel.stem()).generic_string());
    }
    // Directory order is unspecified, so sorting makes the list the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng
