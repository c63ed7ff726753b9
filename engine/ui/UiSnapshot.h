#pragma once
#include <nlohmann/json.hpp>

namespace eng {

class Scene;

// What a tester sees of the UI now: for each shown canvas that heads a draw list, bottom to top,
// {"screen": its name, "buttons": [{"name", "path", "interactable"}], "texts": [{"name", "path",
// "text"}]}, in draw order, with only active elements and visible texts (enabled, not fully
// transparent). A path is the object's names from its root down, usable with a path `click`.
nlohmann::ordered_json UiSnapshot(Scene& scene);

}  // namespace eng
