/*
 * Reads a sprite's size from the sprite library; sizePixels is left untouched when the lookup
 * fails.
 */
#include "engine/ui/UiSprites.h"

#include <string>

#include "engine/render/VectorSprite.h"

namespace eng {

bool UiSpriteSize(std::string_view name, Vec2& sizePixels) {
    std::string error;
    const VectorSprite* s = SpriteLibrary::Find(name, error);
    if (!s) return false;
    sizePixels = s->size() * 100.0f;
    return true;
}

}  // namespace eng
