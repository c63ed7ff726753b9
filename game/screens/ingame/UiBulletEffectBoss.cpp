// The boss-entrance burst: kept apart from the flashes because it hands play back to the HUD and
// the gameplay controller.
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GamePlayController.h"
#include "game/screens/ingame/UiBulletEffect.h"
#include "game/screens/ingame/UiHeartBar.h"
#include "game/screens/menu/UiController.h"
#include "game/world/SmartPool.h"

namespace game {

namespace tw = eng::tween;

void UiBulletEffect::BossEffect(eng::Vec3 pos) {
    KillTweens();
    transform().SetPosition(pos);
    if (ImageEffect) ImageEffect->color = eng::Color{1, 1, 1, 0.5f};
    transform().SetLocalScale({0, 0, 0});
    gameObject().SetActive(true);
    tw::Scale(transform(), 100, 0.3f).SetEase(tw::Ease::Linear).OnComplete([] {
        if (UiHeartBar* hud = Hud()) hud->BossEffectEnd();
    });
}

void UiBulletEffect::BossEffectEnd(eng::Vec3 pos) {
    // The flash is a world sprite, which a canvas does not draw: it stays in the world, over
    // the point under the portrait's home, rather than moving under the HUD.
    transform().SetPosition(pos);
    tw::Scale(transform(), 1, 0.2f).SetEase(tw::Ease::Linear).OnComplete([this] {
        if (GamePlayController* play = GamePlayController::Instance) play->SpawGround();
        ReturnToPool(gameObject());
    });
}

}  // namespace game
