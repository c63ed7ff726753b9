#pragma once
#include <string_view>

#include "engine/object/Math.h"

namespace eng {

// The size of a vector sprite, in reference pixels (1 sprite unit = 100 px); false when the
// sprite library has no sprite of that name.
bool UiSpriteSize(std::string_view name, Vec2& sizePixels);

}  // namespace eng
