#pragma once
#include "engine/object/Math.h"

namespace eng {

// An axis-aligned rectangle in some UI space (y up), min inclusive.
struct UiRect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace eng
