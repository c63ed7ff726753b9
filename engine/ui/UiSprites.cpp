#include "engine/ui/UiSprites.h"

namespace eng {

bool UiSpriteSize(std::string_view, Vec2&) {
    return false;
}

}  // namespace eng
