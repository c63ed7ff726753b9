/*
 * Turns pointer events into a pressed state and listener calls; every change of state goes through
 * ApplyTint, so the graphic's colour follows it.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"

namespace eng {

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, which would otherwise show again once the button is interactable.
    if (!on) pressed_ = false;
    ApplyTint();
}

void Button::Click() {
    // A listener may add or remove listeners, or destroy the button: run a copy.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable_ && isActiveAndEnabled()) Click();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Button::ApplyTint() {
    Graphic* g = graphic();
    if (!g) return;
    // Disabled outranks pressed, and pressed outranks normal.
    g->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace eng
