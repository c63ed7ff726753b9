#include "engine/ui/EventSystem.h"

namespace eng {

void EventSystem::Process(Scene&) {}
GameObject* EventSystem::FindButton(Scene&, std::string_view, std::string& whyNot) {
    whyNot = "no UI";
    return nullptr;
}
Vec2 EventSystem::ScreenCenterOf(GameObject&) { return {}; }

}  // namespace eng
