/*
 * Holds the layer names and a symmetric matrix of which layers meet, one 16-bit row per layer.
 * Tables are filled by Add and SetMeets, either directly or through LoadFile and Parse, and
 * colliders read them as category and mask bits. Edits end in Touch, which draws a new version
 * from a counter shared by all tables; a collider compares that number to learn that its filter is
 * stale. SetProject replaces the game-wide table in place.
 */
#include "engine/physics/Layers.h"

#include <fstream>
#include <stdexcept>

#include "engine/assets/AssetError.h"

namespace eng {

namespace {
// Starts at 1, so no touched table has version 0, the value a collider holds before its first
// filter. The counter is not synchronized between threads.
uint64_t gNextVersion = 1;
const std::string kNoName;

Layers& ProjectTable() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static Layers table;
    return table;
}

bool InRange(int layer) {
    return layer >= 0 && layer < Layers::kMaxLayers;
}
}  // namespace

Layers::Layers() {
    Add("Default");
    SetMeetsAll(true);
}

void Layers::Touch() {
    version_ = gNextVersion++;
}

int Layers::Add(std::string name) {
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    if (IndexOf(name) >= 0) throw std::invalid_argument("layer \"" + name + "\" named twice");
    if (count_ == kMaxLayers)
        throw std::invalid_argument("no room for layer \"" + name + "\": at most 16 layers");
    // All checks come before this, so a failed Add leaves the table unchanged. The returned index
    // is the count before it grows.
    names_[count_] = std::move(name);
    Touch();
    return count_++;
}

int Layers::IndexOf(std::string_view name) const {
    for (int i = 0; i < count_; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Layers::NameOf(int layer) const {
    return InRange(layer) ? names_[layer] : kNoName;
}

void Layers::SetMeets(int a, int b, bool meets) {
    if (!InRange(a) || !InRange(b)) throw std::invalid_argument("layer index out of range");
    // Changes one bit and leaves the rest of the row: row 0x0001 with bit 3 becomes 0x0009 when
    // set. Writing both rows keeps the matrix symmetric.
    auto set = [meets](uint16_t& row, int bit) {
        row = meets ? uint16_t(row | (1u << bit)) : uint16_t(row & ~(1u << bit));
    };
    set(meets_[a], b);
    set(meets_[b], a);
    Touch();
}

bool Layers::Meets(int a, int b) const {
    return InRange(a) && InRange(b) && (meets_[a] >> b & 1u) != 0;
}

void Layers::SetMeetsAll(bool meets) {
    // Fills the rows of unnamed layers too, so a layer added later starts with the same rule.
    meets_.fill(meets ? 0xFFFFu : 0u);
    Touch();
}

uint16_t Layers::CategoryBits(int layer) const {
    // Layer 3 gives 8, a single bit.
    return InRange(layer) ? uint16_t(1u << layer) : 0;
}

uint16_t Layers::CollisionBits(int layer) const {
    return InRange(layer) ? meets_[layer] : 0;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    // Layers 0 and 2 give 1 | 4 = 5; an empty list gives 0, which selects no layer.
    LayerMask mask = 0;
    for (std::string_view n : names) {
        int i = IndexOf(n);
        if (i < 0) throw std::invalid_argument("no layer \"" + std::string(n) + "\"");
        mask |= 1u << i;
    }
    return mask;
}

Layers Layers::Parse(const nlohmann::json& doc, const std::string& file) {
    // Always throws, so the code after each failed check can rely on that check having passed.
    auto fail = [&file](const std::string& path, const std::string& what) -> void {
        throw AssetError(file, path, what);
    };
    if (!doc.is_object()) fail("", "expected an object with \"layers\" and \"meets\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "layers" && it.key() != "meets")
            fail("/" + it.key(), "unknown key (expected \"layers\" or \"meets\")");

    Layers table;
    // Drops the "Default" that the constructor added, so the first name in the file gets index 0.
    // The list is not empty, so the old name in slot 0 is overwritten.
    table.count_ = 0;
    table.SetMeetsAll(false);
    auto names = doc.find("layers");
    if (names == doc.end() || !names->is_array() || names->empty())
        fail("/layers", "expected a non-empty array of layer names");
    if (names->size() > size_t(kMaxLayers)) fail("/layers", "at most 16 layers");
    for (size_t i = 0; i < names->size(); ++i) {
        const auto& n = (*names)[i];
        std::string path = "/layers/" + std::to_string(i);
        if (!n.is_string() || n.get_ref<const std::string&>().empty())
            fail(path, "expected a layer name");
        // Checked here although Add checks too, so that the error names the file and the JSON
        // path.
        if (table.IndexOf(n.get_ref<const std::string&>()) >= 0)
            fail(path, "layer \"" + n.get<std::string>() + "\" named twice");
        table.Add(n.get<std::string>());
    }

    auto meets = doc.find("meets");
    // Without "meets" the matrix stays empty and no layer meets another or itself.
    if (meets == doc.end()) return table;
    if (!meets->is_object()) fail("/meets", "expected an object of layer name to layer names");
    auto indexOf = [&](const std::string& name, const std::string& path) {
        int i = table.IndexOf(name);
        if (i < 0) fail(path, "\"" + name + "\" is not a layer listed in \"layers\"");
        return i;
    };
    for (auto row = meets->begin(); row != meets->end(); ++row) {
        std::string rowPath = "/meets/" + row.key();
        int a = indexOf(row.key(), rowPath);
        if (!row->is_array()) fail(rowPath, "expected an array of layer names");
        for (size_t j = 0; j < row->size(); ++j) {
            const auto& other = (*row)[j];
            std::string path = rowPath + "/" + std::to_string(j);
            if (!other.is_string()) fail(path, "expected a layer name");
            // Listing a pair in one row is enough, since SetMeets writes both directions.
            table.SetMeets(a, indexOf(other.get<std::string>(), path), true);
        }
    }
    return table;
}

Layers Layers::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw AssetError(file.string(), "", "cannot open the layer table");
    // With exceptions off, a syntax error yields a discarded value, which is then reported with
    // the file name.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) throw AssetError(file.string(), "", "not valid JSON");
    return Parse(doc, file.string());
}

const Layers& Layers::Project() {
    return ProjectTable();
}

void Layers::SetProject(Layers layers) {
    ProjectTable() = std::move(layers);
    // The assignment brought along the version of the incoming table; a fresh one makes colliders
    // refilter. References from Project() stay valid because the object itself remains.
    ProjectTable().Touch();
}

}  // namespace eng
