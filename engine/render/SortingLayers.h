#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The one table of sorting layers, back to front (assets/data/sorting_layers.json).
class SortingLayers {
  public:
    // Index of a layer by name, or -1 when there is no such layer.
    static int IndexOf(std::string_view name);
    static int DefaultIndex() { return IndexOf("Default"); }
    static const std::vector<std::string>& Names();
    // Replaces the table (tests); an empty list reloads the file on next use.
    static void Set(std::vector<std::string> names);
};

}  // namespace eng
