#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Bits of layer indices, for queries: bit i set means layer i is searched.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// Layer names and the one collision matrix of the game. A GameObject's `layer` is an index into
// this table; two colliders meet only when the matrix says their layers do. Box2D filters carry
// 16 category bits, hence at most 16 layers; an object on a layer outside 0..15 meets nothing.
//
// A fresh table names only "Default" (0) and lets every layer meet every layer, as an
// unconfigured project would; a table read from JSON meets only the pairs it lists:
//
//   { "layers": ["Default", "Ground", "PlayerBullet", ...],         index = position in the list
//     "meets": { "PlayerBullet": ["Ground", ...], "Default": ["Default"] } }   symmetric
class Layers {
  public:
    static constexpr int kMaxLayers = 16;

    Layers();

    // Throws AssetError naming `file` and the JSON path of the bad value.
    static Layers Parse(const nlohmann::json& doc, const std::string& file);
    static Layers LoadFile(const std::filesystem::path& file);

    // The game's table (assets/data/layers.json once loaded); what worlds and the scene loader
    // use unless a world is given its own.
    static const Layers& Project();
    static void SetProject(Layers layers);

    // Names the next free index; throws std::invalid_argument on a duplicate, an empty name or
    // a full table.
    int Add(std::string name);
    // The index of a named layer, or -1.
    int IndexOf(std::string_view name) const;
    // The name of a layer, empty when it has none.
    const std::string& NameOf(int layer) const;
    int count() const { return count_; }

    void SetMeets(int a, int b, bool meets);
    bool Meets(int a, int b) const;
    void SetMeetsAll(bool meets);
    // Box2D filter bits of a layer: its category and the categories it meets (0 when out of range).
    uint16_t CategoryBits(int layer) const;
    uint16_t CollisionBits(int layer) const;
    // The query mask of the named layers; an unknown name throws std::invalid_argument.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Changes on every edit and differs between tables, so a world can tell when to refilter.
    uint64_t version() const { return version_; }

  private:
    void Touch();

    std::array<std::string, kMaxLayers> names_;
    std::array<uint16_t, kMaxLayers> meets_{};
    int count_ = 0;
    uint64_t version_ = 0;
};

}  // namespace eng
