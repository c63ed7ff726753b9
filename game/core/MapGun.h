#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/Enums.h"

namespace game {

// A wall turret on an enemy ground: hit by the hero's bullet it fires one bullet of the hero's
// at the enemy, once per ground start. It may spin or slide while the hero aims.
class MapGun : public eng::Component {
  public:
    eng::Ref<eng::Transform> PositionShootBullet;
    bool Rotate = false;

  private:
    bool Setup = false;
    bool Wating = false;
    float LocalRotate = 0;
    eng::tween::Sequence mySequence;
    eng::Vec3 Pos;

  public:
    ShootState State = ShootState::None;
    bool VericalMove = false;
    bool HorizontalMove = false;

    void SetUp();
    void Polling();
    void Shoot(int Damage, int TotalBullet);

  private:
    void Spin();
    void Slide(bool vertical, float by);
};

}  // namespace game
