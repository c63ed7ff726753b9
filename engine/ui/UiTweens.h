#pragma once
// Tweens of UI components, on the tween module's one mechanism. Colour, fade and fill tweens have
// the component as their target; anchored moves have the element's transform, like the other
// transform tweens, so Kill(tf) stops them too. A UI element is scaled with the transform tweens
// (Scale, PunchScale in engine/tween/TransformTweens.h): its scale turns about its pivot.
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"

namespace eng {
class Graphic;
class Image;
}  // namespace eng

namespace eng::tween {

// The colour of an image or a text, alpha included.
Tween ColorTo(Graphic& graphic, eng::Color to, float duration);
// Its alpha alone.
Tween Fade(Graphic& graphic, float alpha, float duration);
// anchoredPosition, both axes or one.
Tween AnchorPos(RectTransform& rt, Vec2 to, float duration);
Tween AnchorPosX(RectTransform& rt, float to, float duration);
Tween AnchorPosY(RectTransform& rt, float to, float duration);
// An image's fill amount (0..1).
Tween FillAmount(Image& image, float to, float duration);

}  // namespace eng::tween
