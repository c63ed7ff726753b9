/*
 * Builds tweens for UI properties by handing To a getter and a setter for the value. The lambdas
 * hold a plain pointer to the target, which is also passed to To as the first argument.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng::tween {

Tween ColorTo(Graphic& g, eng::Color to, float duration) {
    Graphic* p = &g;
    return To(
        p, [p] { return p->color; }, [p](eng::Color c) { p->color = c; }, to, duration);
}

// Writes alpha alone, whereas ColorTo writes all four channels, so the two would overwrite each
// other's alpha on one graphic.
Tween Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return To(
        p, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration);
}

// Moves anchoredPosition, which the next layout carries into localPosition unless that was written
// directly in the meantime.
Tween AnchorPos(RectTransform& rt, Vec2 to, float duration) {
    RectTransform* p = &rt;
    return To(
        static_cast<Transform*>(p), [p] { return p->anchoredPosition; },
        [p](Vec2 v) { p->anchoredPosition = v; }, to, duration);
}

// Leaves y alone, so it can run together with AnchorPosY on the same element.
Tween AnchorPosX(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return To(
        static_cast<Transform*>(p), [p] { return p->anchoredPosition.x; },
        [p](float x) { p->anchoredPosition.x = x; }, to, duration);
}

Tween AnchorPosY(RectTransform& rt, float to, float duration) {
    RectTransform* p = &rt;
    return To(
        static_cast<Transform*>(p), [p] { return p->anchoredPosition.y; },
        [p](float y) { p->anchoredPosition.y = y; }, to, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    Image* p = &image;
    return To(
        static_cast<Graphic*>(p), [p] { return p->fillAmount(); },
        [p](float f) { p->SetFillAmount(f); }, to, duration);
}

}  // namespace eng::tween
