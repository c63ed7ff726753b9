/*
 * Finds a graphic's rectangle through its object's RectTransform on each call; without one, a
 * default UiRect results.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/UiLayout.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
    return gameObject().rectTransform();
}

UiRect Graphic::rect() const {
    RectTransform* rt = rectTransform();
    return rt ? UiLayout::LocalRect(*rt) : UiRect{};
}

}  // namespace eng
