/*
 * Answers sorting, visibility and scale by walking up the parent canvases, and lays its contents
 * out again when enabled after having been put away.
 */
#include "engine/ui/Canvas.h"

#include "engine/object/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiLayout.h"

namespace eng {

Canvas* Canvas::parentCanvas() const {
    Transform* p = transform().parent();
    // The search starts at the parent, so a canvas never finds itself.
    return p ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* up = c->parentCanvas();
        if (!up) break;
        c = up;
    }
    return *c;
}

bool Canvas::IsShown() const {
    for (const Canvas* c = this; c; c = c->parentCanvas())
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::Awake() {
    // A canvas that starts disabled counts as put away, so its first enabling triggers the layout.
    putAway_ = !enabled();
}

void Canvas::OnEnable() {
    if (!putAway_) return;
    putAway_ = false;
    UiLayout::LayoutShowing(gameObject());
}

void Canvas::OnDisable() {
    putAway_ = true;
}

float Canvas::scaleFactor() const {
    const Canvas* root = this;
    while (const Canvas* up = root->parentCanvas())
        root = up;
    return root->scaler.ScaleFactor({float(Screen::width), float(Screen::height)});
}

}  // namespace eng
