/*
 * Keeps a process-wide list of living cameras, which each one joins on construction and leaves on
 * destruction, and converts between world units and screen pixels through one matrix, inverted for
 * the way back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"

namespace eng {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}
Camera::~Camera() {
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::PixelsPerUnit(int height) const {
    // A size of zero or less gives 0 instead of dividing; 1920 pixels at size 9.6 give 1920 / 19.2
    // = 100.
    return orthographicSize > 0 ? float(height) / (2 * orthographicSize) : 0;
}

Affine2 Camera::WorldToScreenMatrix(int width, int height) const {
    float ppu = PixelsPerUnit(height);
    Vec3 p = transform().position();
    // Centre on the camera, undo its rotation, scale to pixels and turn y down.
    Affine2 view =
        Affine2::TRS({}, -transform().rotation(), {1, 1}) * Affine2::TRS({-p.x, -p.y}, 0, {1, 1});
    // At 100 pixels per unit on a 1080 x 1920 target, a point one unit right of an unrotated
    // camera lands at (640, 960).
    Affine2 toPixels{ppu, 0, 0, -ppu, width * 0.5f, height * 0.5f};
    return toPixels * view;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix(Screen::width, Screen::height).Apply(world.xy());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 w = WorldToScreenMatrix(Screen::width, Screen::height).Inverse().Apply(screen);
    return {w.x, w.y, 0};
}

}  // namespace eng
