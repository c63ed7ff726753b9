#pragma once
#include "engine/object/Transform.h"

namespace eng {

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle, in
// reference pixels. The layout itself is computed by the UI module.
class RectTransform : public Transform {
  public:
    explicit RectTransform(GameObject* owner) : Transform(owner, true) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // offsetMin/offsetMax: the corners' distances from their anchors, as usual.
    Vec2 offsetMin() const {
        return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vec2 offsetMax() const {
        return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        anchoredPosition = min + Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }

    // The local position and parent the UI layout last saw. A localPosition that differs from it
    // was written since (a move tween), and after a change of parent the element keeps its
    // localPosition (and so its place on the screen when re-parented keeping the world position):
    // the layout then derives anchoredPosition from localPosition instead of the other way round.
    Vec2 layoutLocalPosition;
    const Transform* layoutParent = nullptr;  // null until first laid out
};

}  // namespace eng
