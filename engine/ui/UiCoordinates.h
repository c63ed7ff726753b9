#pragma once
#include "engine/object/Math.h"

namespace eng {

class Camera;
class Canvas;
class GameObject;
class Transform;

// Between the world a camera shows and the UI drawn over it.

// A world point in the canvas's local space (its centre is the origin when its pivot is
// centred): where a child with centred anchors and pivot must sit to show over that point.
Vec2 WorldToCanvasPosition(const Camera& camera, Vec3 worldPoint, const Canvas& canvas);
// The same for any UI element's local space (a container the damage numbers go into).
Vec2 WorldToUiLocal(const Camera& camera, Vec3 worldPoint, const Transform& uiElement);
// The world point (z = 0) under the centre of a UI element: where a world object flying to a
// counter on the HUD must go.
Vec3 UiToWorldPosition(const Camera& camera, GameObject& uiObject);

}  // namespace eng
