/*
 * Keeps one table of layer names, read from JSON on first use, where a name's position is its
 * drawing order.
 */
#include "engine/render/SortingLayers.h"

#include <SDL_log.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> table;
    return table;
}

void Load() {
    auto& table = Table();
    std::string path = std::string(SKYSHOT_ASSETS_DIR) + "/data/sorting_layers.json";
    std::ifstream in(path);
    // With exceptions off, a missing or malformed file gives a discarded value, which fails
    // is_object and leaves the table empty.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object() && j["layers"].is_array())
        for (auto& name : j["layers"])
            if (name.is_string()) table.push_back(name.get<std::string>());
    if (table.empty()) SDL_Log("render: %s is missing or has no \"layers\"", path.c_str());
    // Everything lands somewhere even with a broken table.
    if (std::find(table.begin(), table.end(), "Default") == table.end()) table.push_back("Default");
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    if (Table().empty()) Load();
    return Table();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    // A file listing Back and Front gets Default appended, giving indices 0, 1 and 2.
    return it == names.end() ? -1 : int(it - names.begin());
}

void SortingLayers::Set(std::vector<std::string> names) {
    // The names are stored as given; Default is added only by Load.
    Table() = std::move(names);
}

}  // namespace eng
