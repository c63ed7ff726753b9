#pragma once
#include <string>
#include <string_view>

#include "engine/render/Drawable.h"

namespace eng {

class VectorSprite;

// Draws a vector sprite at its object's transform, tinted, optionally mirrored.
class SpriteRenderer : public Drawable {
  public:
    Color color;
    bool flipX = false;
    bool flipY = false;

    // By library name; false (sprite unchanged) with the reason when there is no such sprite.
    bool SetSprite(std::string_view name, std::string& error);
    void SetSprite(const VectorSprite* sprite) { sprite_ = sprite; }
    const VectorSprite* sprite() const { return sprite_; }
    // The sprite's size in world units before the transform's scale.
    Vec2 nativeSize() const;
    // The sprite's box in world space (axis-aligned around the transformed bounds).
    void WorldBounds(Vec2& min, Vec2& max) const;

    void Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) override;

  private:
    const VectorSprite* sprite_ = nullptr;
};

}  // namespace eng
