#pragma once
#include "engine/object/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class GameObject;
class Scene;

// Rectangles and transforms of UI elements.
//
// An element's local space has its origin at its pivot, y up, in canvas units. Its rectangle there
// spans size * -pivot to size * (1 - pivot), where size = parent size * (anchorMax - anchorMin) +
// sizeDelta. Its pivot sits in the parent's local space at the anchor reference point (the anchors'
// corners in the parent rectangle, blended by the pivot) plus anchoredPosition; that point is the
// element's localPosition, so rotation and scale turn about the pivot and the Transform's matrices
// carry the element all the way to the screen.
//
// The world space of UI is the screen in pixels with y up (origin at the bottom-left corner): a
// root canvas is placed at the screen's centre and scaled by its scaler's factor. Screen points
// that the platform reports (y down) are flipped on the way in and out.
struct UiLayout {
    // The element's rectangle in its own local space, given its parent's local rectangle.
    static UiRect LocalRect(const RectTransform& rt, const UiRect& parentRect);
    // The same, reading the parents' rectangles up the chain.
    static UiRect LocalRect(const RectTransform& rt);
    // Where the pivot goes in the parent's local space when anchoredPosition is zero.
    static Vec2 AnchorReference(const RectTransform& rt, const UiRect& parentRect);

    // Places the root canvas over the screen and brings every active element below it up to
    // date: localPosition from anchoredPosition, or the reverse for elements whose localPosition
    // was written since the last layout. A hidden element is laid out as it comes active.
    static void LayoutCanvas(Canvas& rootCanvas);
    // An element about to show (it comes active, or its canvas is enabled): its part of the UI is
    // laid out as every frame lays out what is shown.
    static void LayoutShowing(GameObject& element);
    // Every shown root canvas of the scene.
    static void LayoutScene(Scene& scene);
    // The root canvas above (or at) an element, so that what was written this frame counts;
    // the hidden elements too when the element is hidden.
    static void LayoutCanvasOf(const Transform& element);

    // Screen pixels (y down) <-> an element's local space.
    static Affine2 LocalToScreen(const Transform& t);
    // False when the element is collapsed (a zero scale) and no local point maps there.
    static bool ScreenToLocal(const Transform& t, Vec2 screen, Vec2& local);
    // The element's rectangle on the screen (y down): the bounding box of its four corners.
    static UiRect ScreenBounds(const RectTransform& rt);
    // The axis-aligned box around a rectangle's corners carried by `m`.
    static UiRect Bounds(const UiRect& r, const Affine2& m);
    static Vec2 ScreenToUiWorld(Vec2 screen);
    static Vec2 UiWorldToScreen(Vec2 world) { return ScreenToUiWorld(world); }
};

}  // namespace eng
