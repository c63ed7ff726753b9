#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Math.h"

namespace eng {

// A sprite made of flat-coloured shapes, tessellated once into triangles. Coordinates are sprite
// units (world units: 1 unit is 100 px at the reference size), y up, around the pivot (0, 0).
//
// assets/sprites/<folder>/<name>.json:
//   { "bounds": [minX, minY, maxX, maxY],            // optional: the shapes' box otherwise
//     "shapes": [
//       { "type": "rect",      "center": [x, y], "size": [w, h], "rotation": deg, "color": c },
//       { "type": "roundrect", "center": [x, y], "size": [w, h], "radius": r, "rotation": deg,
//       "color": c }, { "type": "circle",    "center": [x, y], "radius": r, "color": c }, { "type":
//       "ellipse",   "center": [x, y], "radii": [rx, ry], "rotation": deg, "color": c }, { "type":
//       "polygon",   "points": [[x, y], ...], "color": c }, { "type": "line",      "points": [[x,
//       y], ...], "width": w, "closed": false, "color": c } ] }
// A colour is a palette name ("grass", from assets/sprites/palette.json) or "#RRGGBB[AA]", with
// an optional "alpha" (0..1) beside it. Later shapes draw over earlier ones. Optional too:
//   "anchors": { "muzzle": [x, y] }   named points (a gun's muzzle sits at the barrel's tip)
//   "border": [left, bottom, right, top]  edges kept at native size when the sprite is stretched
//                                         into a rectangle (panels and buttons: nine-slice)
class VectorSprite {
  public:
    std::string name;
    // Box of the sprite in sprite units; its size is the native size.
    Vec2 boundsMin, boundsMax;
    Vec2 size() const { return boundsMax - boundsMin; }
    // The bounds joined with every shape's points (shapes may reach past declared bounds).
    Vec2 extentMin, extentMax;
    std::map<std::string, Vec2, std::less<>> anchors;
    // Left, bottom, right, top edge widths; all zero when the sprite simply stretches.
    float border[4] = {0, 0, 0, 0};
    bool sliced() const { return border[0] + border[1] + border[2] + border[3] > 0; }
    // A named point, or false.
    bool Anchor(std::string_view name, Vec2& out) const {
        auto it = anchors.find(name);
        if (it == anchors.end()) return false;
        out = it->second;
        return true;
    }

    // The tessellation: positions and RGBA colours per vertex, three indices per triangle.
    std::vector<Vec2> positions;
    std::vector<Color> colors;
    std::vector<int> indices;
    // Consecutive opaque shapes, or one translucent shape, so opaque ones skip blending (far
    // faster in the software renderer). Vertex and index ranges are contiguous per run.
    struct Run {
        int vertexStart, vertexCount, indexStart, indexCount;
        bool translucent;
    };
    std::vector<Run> runs;
};

// Every sprite and the palette, loaded from the sprites folder on first use and kept.
class SpriteLibrary {
  public:
    // The folder holding palette.json and the sprite folders (default: the game's assets).
    static void SetRoot(std::string folder);
    static const std::string& Root();

    // A sprite by name ("ground/island_m"); null with the reason when missing or malformed.
    static const VectorSprite* Find(std::string_view name, std::string& error);
    // Same, but throws std::runtime_error with the reason.
    static const VectorSprite& Get(std::string_view name);
    // A palette colour by name, or false.
    static bool PaletteColor(std::string_view name, Color& out);
    // Every sprite name under the root, sorted ("bullet/hero", "ground/island_m", ...).
    static std::vector<std::string> AllNames();
    // Forgets what was loaded (tests that change the root).
    static void Clear();

    // Builds a sprite from its JSON text; throws std::runtime_error naming the JSON path.
    static std::unique_ptr<VectorSprite> Parse(std::string_view name, std::string_view json);
    // Parses ahead the sprites a template file names ("sprite": name), on the calling thread
    // (the template loader's workers), for Find to take. Safe beside the main thread; does
    // nothing until the main thread has loaded the palette. A sprite that fails is left for
    // Find to report.
    static void Prefetch(const nlohmann::json& file);
};

}  // namespace eng
