/*
 * Works out where UI elements sit and maps points between them and the screen. A root canvas is
 * sized and scaled to the screen first, then its tree is walked from parent to child, because each
 * rectangle and anchor point derives from the parent's rectangle. On the way each element's
 * anchoredPosition and localPosition are reconciled through the values remembered at the last
 * layout. Hidden branches are normally skipped, and the hooks given to Scene catch up on them. The
 * mapping functions only read the transforms, so their answers are as fresh as the last layout.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Puts the pivot at the origin: size (200, 100) with pivot (0.5, 0) spans (-100, 0) to (100, 100).
UiRect RectOfSize(Vec2 size, Vec2 pivot) {
    Vec2 min = -Mul(size, pivot);
    return {min, min + size};
}

bool IsRootCanvasObject(const RectTransform& rt) {
    const Canvas* c = rt.gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

const RectTransform* AsRect(const Transform* t) {
    return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

// The rectangle of an element that is not a root canvas (everything below one is not).
UiRect ElementRect(const RectTransform& rt, const UiRect& parentRect) {
    // With equal anchors the first term is zero and sizeDelta is the size itself. With anchors 0
    // to 1 it is a difference from the parent: width 800 and sizeDelta -40 give 760.
    Vec2 size = Mul(parentRect.size(), rt.anchorMax - rt.anchorMin) + rt.sizeDelta;
    return RectOfSize(size, rt.pivot);
}

// The rectangle children of a non-rect transform are placed in: none, a point at its origin.
const UiRect kNoRect{};

// Decides which of the two positions is the source. If localPosition differs from what the last
// layout stored, someone moved the element, so anchoredPosition is recomputed from it; otherwise
// anchoredPosition drives localPosition. When both were written, localPosition wins. After a
// change of parent localPosition is also kept, since the old anchoredPosition was relative to
// another rectangle.
void SyncPosition(RectTransform& rt, const UiRect& parentRect) {
    Vec2 ref = UiLayout::AnchorReference(rt, parentRect);
    Vec3 local = rt.localPosition();
    bool reparented = rt.layoutParent && rt.layoutParent != rt.parent();
    if (local.xy() != rt.layoutLocalPosition || reparented) {
        rt.anchoredPosition = local.xy() - ref;
    } else {
        Vec2 p = ref + rt.anchoredPosition;
        local = {p.x, p.y, local.z};
        rt.SetLocalPosition(local);
    }
    // Must hold exactly what localPosition now is, or the next layout would take the difference
    // for a move and overwrite anchoredPosition.
    rt.layoutLocalPosition = local.xy();
    rt.layoutParent = rt.parent();
}

// Shown: active, and not on a disabled canvas (a screen that is put away).
bool Shows(const GameObject& o) {
    if (!o.activeSelf()) return false;
    const Canvas* c = o.GetComponent<Canvas>();
    return !c || c->enabled();
}

// Hidden elements are left as they are: they are brought up to date when they come active or
// their canvas is enabled (UiLayout::LayoutShowing), before their components hear of it.
void SyncTree(Transform& t, const UiRect& parentRect, bool hiddenToo) {
    const UiRect* childRect = &kNoRect;
    UiRect rect;
    if (t.isRect()) {
        auto& rt = static_cast<RectTransform&>(t);
        SyncPosition(rt, parentRect);
        rect = ElementRect(rt, parentRect);
        childRect = &rect;
    }
    for (size_t i = 0; i < t.childCount(); ++i) {
        Transform& child = *t.GetChild(i);
        if (hiddenToo || Shows(child.gameObject())) SyncTree(child, *childRect, hiddenToo);
    }
}

void LayoutCanvasTree(Canvas& canvas, bool hiddenToo);

// The root canvases at or below an object that has no canvas above it.
void LayoutRootsBelow(Transform& t) {
    // Stops at the first canvas on each branch, as its own tree walk covers the canvases nested in
    // it.
    if (Canvas* c = t.gameObject().GetComponent<Canvas>()) {
        LayoutCanvasTree(*c, false);
        return;
    }
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.GetChild(i)->gameObject().activeSelf()) LayoutRootsBelow(*t.GetChild(i));
}

// Inactive, or on a disabled canvas.
bool IsHidden(const Transform& element) {
    for (const Transform* t = &element; t; t = t->parent())
        if (!Shows(t->gameObject())) return true;
    return false;
}

// A shown element needs nothing here because LayoutScene keeps it current; a hidden one is skipped
// there and would be read stale.
void LayoutHidden(GameObject& o) {
    if (IsHidden(o.transform())) UiLayout::LayoutCanvasOf(o.transform());
}

// The constant exists for its initializer, which installs the hooks during static initialization.
const bool kLayoutHooked = (Scene::SetLayoutHooks(&UiLayout::LayoutShowing, &LayoutHidden), true);

}  // namespace

UiRect UiLayout::LocalRect(const RectTransform& rt, const UiRect& parentRect) {
    if (IsRootCanvasObject(rt)) return RectOfSize(rt.sizeDelta, rt.pivot);
    return ElementRect(rt, parentRect);
}

// Recurses upwards until a root canvas, whose sizeDelta is its full size, or a parent that is not
// a rect, which counts as an empty rectangle.
UiRect UiLayout::LocalRect(const RectTransform& rt) {
    if (IsRootCanvasObject(rt)) return RectOfSize(rt.sizeDelta, rt.pivot);
    const RectTransform* parent = AsRect(rt.parent());
    return LocalRect(rt, parent ? LocalRect(*parent) : kNoRect);
}

Vec2 UiLayout::AnchorReference(const RectTransform& rt, const UiRect& parentRect) {
    Vec2 size = parentRect.size();
    Vec2 lo = parentRect.min + Mul(size, rt.anchorMin);
    Vec2 hi = parentRect.min + Mul(size, rt.anchorMax);
    // For a parent spanning x -400 to 400 and anchors 0.25 to 0.75, lo is -200 and hi is 200;
    // pivot 0.5 gives 0, pivot 0 gives -200.
    return lo + Mul(hi - lo, rt.pivot);
}

void UiLayout::LayoutCanvas(Canvas& canvas) {
    LayoutCanvasTree(canvas, false);
}

namespace {
void LayoutCanvasTree(Canvas& canvas, bool hiddenToo) {
    auto* rt = canvas.gameObject().rectTransform();
    if (!rt) return;
    Vec2 screen{float(Screen::width), float(Screen::height)};
    float s = canvas.scaleFactor();
    // Canvas units are pixels divided by the scale: a 1920 by 1080 screen at scale 2 makes a
    // canvas of 960 by 540.
    rt->sizeDelta = screen / s;
    Vec3 pos = rt->position();
    rt->SetPosition({screen.x * rt->pivot.x, screen.y * rt->pivot.y, pos.z});
    rt->SetRotation(0);
    Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    // Dividing by the parent's scale makes the canvas's overall scale s even under a scaled
    // parent. A parent scale near zero is ignored rather than divided by.
    rt->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), rt->localScale().z});
    rt->layoutLocalPosition = rt->localPosition().xy();
    UiRect rect = RectOfSize(rt->sizeDelta, rt->pivot);
    for (size_t i = 0; i < rt->childCount(); ++i) {
        Transform& child = *rt->GetChild(i);
        if (hiddenToo || Shows(child.gameObject())) SyncTree(child, rect, hiddenToo);
    }
}
}  // namespace

void UiLayout::LayoutShowing(GameObject& o) {
    Transform& t = o.transform();
    Transform* parent = t.parent();
    if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) {
        LayoutRootsBelow(t);
        return;
    }
    // Only this branch is walked, starting from the parent's rectangle, so siblings and ancestors
    // are not laid out again.
    const RectTransform* parentRect = AsRect(parent);
    SyncTree(t, parentRect ? UiLayout::LocalRect(*parentRect) : kNoRect, false);
}

void UiLayout::LayoutScene(Scene& scene) {
    // The scene's list of canvases, not a walk of every object: an object's first canvas counts.
    for (Component* c : scene.componentsOf(ComponentKind::Canvas)) {
        auto* canvas = static_cast<Canvas*>(c);
        // Nested canvases are left out because their root's walk reaches them; laying them out
        // here would size them to the screen.
        if (c->gameObject().activeInHierarchy() && canvas->enabled() &&
            c->gameObject().GetComponent<Canvas>() == canvas && canvas->isRootCanvas())
            LayoutCanvasTree(*canvas, false);
    }
}

void UiLayout::LayoutCanvasOf(const Transform& element) {
    Canvas* c = element.gameObject().GetComponentInParent<Canvas>();
    if (!c) return;
    while (Canvas* up = c->parentCanvas())
        c = up;
    // A hidden element asked for is brought up to date with everything else hidden there.
    LayoutCanvasTree(*c, IsHidden(element));
}

Affine2 UiLayout::LocalToScreen(const Transform& t) {
    // Turns y up into y down: at height 1080, world y 0 becomes 1080 and y 1080 becomes 0.
    Affine2 flip{1, 0, 0, -1, 0, float(Screen::height)};
    return flip * t.LocalToWorld();
}

bool UiLayout::ScreenToLocal(const Transform& t, Vec2 screen, Vec2& local) {
    Affine2 m = LocalToScreen(t);
    if (std::fabs(m.Determinant()) < 1e-9f) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

UiRect UiLayout::ScreenBounds(const RectTransform& rt) {
    return Bounds(LocalRect(rt), LocalToScreen(rt));
}

// All four corners are needed because `m` may rotate or flip the rectangle, after which min and
// max need no longer be the extremes.
UiRect UiLayout::Bounds(const UiRect& r, const Affine2& m) {
    Vec2 c[4] = {m.Apply(r.min), m.Apply({r.max.x, r.min.y}), m.Apply(r.max),
                 m.Apply({r.min.x, r.max.y})};
    UiRect out{c[0], c[0]};
    for (Vec2 p : c) {
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
}

// The flip is its own inverse, which is why UiWorldToScreen can call it too.
Vec2 UiLayout::ScreenToUiWorld(Vec2 screen) {
    return {screen.x, float(Screen::height) - screen.y};
}

}  // namespace eng
