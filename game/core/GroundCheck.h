#pragma once
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

// What a ground template needs for its movement pattern and its role: one line per fault, each
// naming the template and the field ("Map/Map07: ListPosAiJump: empty, GroundJump hops on it").
// Empty when the template is sound. `name` is the resource path used in the messages.
std::vector<std::string> CheckGroundTemplate(const eng::GameObject& root, const std::string& name);

}  // namespace game
