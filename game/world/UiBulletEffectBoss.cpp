// The boss-entrance burst: kept apart from the flashes because it hands play back to whoever
// started it (the HUD, which then resumes the run) once it has grown and once it has gone.
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/SmartPool.h"
#include "game/world/UiBulletEffect.h"

namespace game {

namespace tw = eng::tween;

void UiBulletEffect::BossEffect(eng::Vec3 pos, std::function<void()> grown) {
    KillTweens();
    transform().SetPosition(pos);
    if (ImageEffect) ImageEffect->color = eng::Color{1, 1, 1, 0.5f};
    transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
    tw::Scale(transform(), 100, 0.3f)
        .SetEase(tw::Ease::Linear)
        .OnComplete([grown = std::move(grown)] {
            if (grown) grown();
        });
}

void UiBulletEffect::BossEffectEnd(eng::Vec3 pos, std::function<void()> gone) {
    // The flash is a world sprite, which a canvas does not draw: it stays in the world, over
    // the point under the portrait's home, rather than moving under the HUD.
    transform().SetPosition(pos);
    tw::Scale(transform(), 1, 0.2f)
        .SetEase(tw::Ease::Linear)
        .OnComplete([this, gone = std::move(gone)] {
            if (gone) gone();
            ReturnToPool(gameObject());
        });
}

}  // namespace game
