#pragma once
// Tweens of the camera and of sprites, on the general tween mechanism. Each has the component as
// its target: Kill(&camera) or Kill(&gameObject) reach them, and they die with the object.
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

Tween OrthoSize(Camera& camera, float to, float duration);
Tween BackgroundColor(Camera& camera, Color to, float duration);
Tween ColorTo(SpriteRenderer& sprite, Color to, float duration);
// Alpha alone: the tint's colour is left as it is.
Tween Fade(SpriteRenderer& sprite, float alpha, float duration);

}  // namespace eng::tween
