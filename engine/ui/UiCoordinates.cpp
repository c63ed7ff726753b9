/*
 * Converts points between a camera's world and the UI by way of screen pixels, the one space that
 * both the camera and UiLayout can map to and from.
 */
#include "engine/ui/UiCoordinates.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"

namespace eng {

Vec2 WorldToUiLocal(const Camera& camera, Vec3 worldPoint, const Transform& uiElement) {
    // The layout comes first so that the matrix used below already reflects positions written
    // since the last one.
    UiLayout::LayoutCanvasOf(uiElement);
    Vec2 local;
    UiLayout::ScreenToLocal(uiElement, camera.WorldToScreenPoint(worldPoint), local);
    return local;
}

Vec2 WorldToCanvasPosition(const Camera& camera, Vec3 worldPoint, const Canvas& canvas) {
    return WorldToUiLocal(camera, worldPoint, canvas.transform());
}

Vec3 UiToWorldPosition(const Camera& camera, GameObject& uiObject) {
    Vec3 w = camera.ScreenToWorldPoint(EventSystem::ScreenCenterOf(uiObject));
    return {w.x, w.y, 0};
}

}  // namespace eng
