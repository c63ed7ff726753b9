#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace eng {

// An orthographic camera looking down -z. The view is 2 x orthographicSize units high and as
// wide as the screen's ratio gives; position and z rotation come from the transform.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float orthographicSize = 9.6f;
    Color backgroundColor = Color::Hex("#7FCBEF");

    // The first enabled camera on an active object, or null.
    static Camera* main();
    // Every camera alive, in creation order.
    static const std::vector<Camera*>& All();

    // Screen points are pixels of the Screen (x right, y down), like pointer events.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // World units to pixels of a target of that size, and pixels per world unit there.
    Affine2 WorldToScreenMatrix(int width, int height) const;
    float PixelsPerUnit(int height) const;
};

}  // namespace eng
