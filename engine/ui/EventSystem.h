#pragma once
#include <string>
#include <string_view>

#include "engine/object/Math.h"

namespace eng {

class Scene;
class GameObject;

// Routes the frame's pointer events (Input) to the topmost raycast target of the enabled canvases.
//
// Canvases are searched from the top (highest sort order, then the one drawn last) down, and in a
// canvas the element drawn last first. A raycast target is an enabled graphic with its raycast
// flag set (an invisible one too: a transparent full-screen image is how a tap area is made), or
// an enabled page scroller, under the pointer and inside every mask above it. The event goes to
// the pointer handlers of that element or of its parents (see PointerHandler).
class EventSystem {
  public:
    // Lays the scene's canvases out, then delivers this frame's pointer events.
    static void Process(Scene& scene);
    // The topmost raycast target under a screen point (pixels, y down), or null (also for a point
    // off the screen).
    static GameObject* Raycast(Scene& scene, Vec2 screen);
    // The visible (active, on a shown canvas), interactable button that a click at its centre
    // reaches, found by its name, or by "Screen/.../Name": the button's name after any chain of
    // its ancestors' names, nearest last, gaps allowed. Null with the reason: "no button NAME",
    // "NAME is not interactable", "NAME is hidden" (inactive, on a hidden canvas, collapsed or off
    // the screen), "NAME is covered by OTHER", or "ambiguous NAME: PATH PATH..." when more than
    // one could be clicked.
    static GameObject* FindButton(Scene& scene, std::string_view path, std::string& whyNot);
    // The object's names from its root down, "/"-separated.
    static std::string PathOf(const GameObject& o);
    // Centre of a UI object on the screen, in screen pixels (y down), as laid out now.
    static Vec2 ScreenCenterOf(GameObject& uiObject);
    // Forgets the pointer held down (a scene change, a test's fresh start).
    static void Reset();
};

}  // namespace eng
