/*
 * Each tween hands To a target pointer, a getter, a setter, the end value and the duration. The
 * lambdas hold the component's address, so it must stay valid while the tween runs.
 */
#include "engine/render/RenderTweens.h"

namespace eng::tween {

Tween OrthoSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return To(
        c, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, to,
        duration);
}

Tween BackgroundColor(Camera& camera, Color to, float duration) {
    Camera* c = &camera;
    return KeepingHue(To(
        c, [c] { return c->backgroundColor; }, [c](Color v) { c->backgroundColor = v; }, to,
        duration));
}

Tween ColorTo(SpriteRenderer& sprite, Color to, float duration) {
    SpriteRenderer* s = &sprite;
    return KeepingHue(To(
        s, [s] { return s->color; }, [s](Color v) { s->color = v; }, to, duration));
}

Tween Fade(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* s = &sprite;
    // ColorTo's setter stores alpha too, so with both running on one sprite the later write
    // decides it.
    return To(
        s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, duration);
}

}  // namespace eng::tween
