#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// A pooled flash: hits, landings, headshots, and the boss-entrance burst that hands play back.
class UiBulletEffect : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> ImageEffect;
    eng::Color Color;

    void OnPolling();
    void OnStart(eng::Vec3 pos);
    void HeadShootEffect(eng::Vec3 pos);
    // The boss burst grows, then calls grown; BossEffectEnd shrinks it back, calls gone and
    // returns the flash to its pool.
    void BossEffect(eng::Vec3 pos, std::function<void()> grown);
    void BossEffectEnd(eng::Vec3 pos, std::function<void()> gone);

  private:
    void KillTweens();
    // Stops what runs, moves to pos, tints the flash and sets the scale to 0.
    void Restart(eng::Vec3 pos, eng::Color tint);
    void FadeOutThenReturn(float duration);
    void ReturnDetached();
};

}  // namespace game
