#pragma once
#include <string>
#include <string_view>

#include "engine/object/Math.h"

namespace eng {

class Scene;
class GameObject;

// Routes the frame's pointer events (Input) to the topmost raycast target of the enabled canvases.
class EventSystem {
public:
    static void Process(Scene& scene);
    // The visible, interactable button of that name on an enabled canvas, or null with the reason.
    static GameObject* FindButton(Scene& scene, std::string_view name, std::string& whyNot);
    // Centre of a UI object on the screen, in screen pixels (y down).
    static Vec2 ScreenCenterOf(GameObject& uiObject);
};

}  // namespace eng
