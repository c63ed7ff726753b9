/*
 * Looks up a library sprite by name, reports its size and world box, and queues it on the draw
 * list under its object's transform; with no sprite set, nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/VectorSprite.h"

namespace eng {

bool SpriteRenderer::SetSprite(std::string_view name, std::string& error) {
    const VectorSprite* s = SpriteLibrary::Find(name, error);
    if (!s) return false;
    sprite_ = s;
    return true;
}

Vec2 SpriteRenderer::nativeSize() const {
    return sprite_ ? sprite_->size() : Vec2{};
}

void SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    Affine2 m = transform().LocalToWorld();
    Vec2 lo = sprite_ ? sprite_->boundsMin : Vec2{}, hi = sprite_ ? sprite_->boundsMax : Vec2{};
    const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    min = max = m.Apply(corners[0]);
    // A turn can make a different corner the extreme on each side, so all four are transformed: a
    // 2 by 2 box centred on the origin, turned 45 degrees, reaches about 1.41 each way.
    for (Vec2 c : corners) {
        Vec2 p = m.Apply(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

void SpriteRenderer::Draw(DrawList& list, const Affine2& worldToScreen, float) {
    if (!sprite_ || color.a <= 0) return;
    list.Sprite(*sprite_, worldToScreen * transform().LocalToWorld(), color, flipX, flipY);
}

}  // namespace eng
