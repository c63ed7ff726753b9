/*
 * Plays the pooled flash as a chain of tweens. A start restarts the object at scale 0, activates
 * it and grows it; when the growth completes, the image fades out, and when the fade completes,
 * the object goes back to the pool. The next step is started only by the completion before it, so
 * killing the tweens stops the chain.
 */
#include "game/world/UiBulletEffect.h"

#include "engine/assets/FieldBinding.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace game {

namespace tw = eng::tween;

namespace {
eng::Color WithAlpha(eng::Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

void UiBulletEffect::KillTweens() {
    tw::Kill(&gameObject());
    if (ImageEffect) tw::Kill(ImageEffect.get());  // the flash may sit on a child
}

void UiBulletEffect::OnPolling() {
    KillTweens();
    gameObject().SetActive(false);
    transform().SetLocalScale({0, 0, 0});
}

void UiBulletEffect::Restart(eng::Vec3 pos, eng::Color tint) {
    // A copy can come back from the pool while its last flash still runs: that one ends here.
    KillTweens();
    transform().SetPosition(pos);
    if (ImageEffect) ImageEffect->color = tint;
    transform().SetLocalScale({0, 0, 0});
}

// Detaching comes first because, with no pool in the scene, ReturnToPool only deactivates the
// object and would leave it under its old parent.
void UiBulletEffect::ReturnDetached() {
    transform().SetParent(nullptr, true);
    ReturnToPool(gameObject());
}

void UiBulletEffect::OnStart(eng::Vec3 pos) {
    // Starts transparent: alpha climbs from 0 to 0.4 over the same 0.15 s as the growth.
    Restart(pos, WithAlpha(Color, 0));
    gameObject().SetActive(true);
    if (ImageEffect)
        tw::ColorTo(*ImageEffect, WithAlpha(Color, 0.4f), 0.15f).SetEase(tw::Ease::Linear);
    tw::Scale(transform(), 2.5f, 0.15f).SetEase(tw::Ease::Linear).OnComplete([this] {
        FadeOutThenReturn(0.15f);
    });
}

void UiBulletEffect::HeadShootEffect(eng::Vec3 pos) {
    Restart(pos, eng::Color{1, 1, 1, 1});
    gameObject().SetActive(true);
    tw::Scale(transform(), 50, 0.1f).SetEase(tw::Ease::Linear).OnComplete([this] {
        FadeOutThenReturn(0.2f);
    });
}

void UiBulletEffect::FadeOutThenReturn(float duration) {
    // With no image there is nothing to fade, so the object goes back at once.
    if (!ImageEffect) {
        ReturnDetached();
        return;
    }
    tw::ColorTo(*ImageEffect, WithAlpha(Color, 0), duration)
        .SetEase(tw::Ease::Linear)
        .OnComplete([this] { ReturnDetached(); });
}

}  // namespace game

void game::RegisterFlash() {
    static const bool once = [] {
        eng::RegisterComponent<UiBulletEffect>("UiBulletEffect")
            .Field("ImageEffect", &UiBulletEffect::ImageEffect)
            .Field("Color", &UiBulletEffect::Color);
        return true;
    }();
    (void)once;
}
