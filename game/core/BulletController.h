#pragma once
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"

namespace eng {
class Rigidbody2D;
class TrailRenderer;
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {

// One bullet of the scene's fixed lists: launched, resolves its first contact, shrinks away and
// waits for its next launch.
class BulletController : public eng::Component {
  public:
    // Units per second along the launch direction, for every kind of bullet.
    static constexpr float kSpeed = 50;

    BulletType Type = BulletType::None;
    eng::Ref<eng::Rigidbody2D> Rb;
    eng::Ref<eng::TrailRenderer> Trai;
    BulletState State = BulletState::None;

  private:
    int Damage = 0;

  public:
    void Onstart(int damage, BulletType type, int totalBullet, eng::Vec3 postShootBegin,
                 eng::Vec3 direction);
    void OnStartBuletMap(int damage, BulletType type, int totalBullet, eng::Vec3 postShootBegin,
                         eng::Vec3 direction);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void Takedame(BulletTarget bulletTarget);
    void BulletTagetToWall();
    void CheckBulletComplete();
    void Polling();

  private:
    void Launch(int damage, BulletType type, int totalBullet, eng::Vec3 postShootBegin);
};

class Bullet : public BulletController {};

// The time pickup some grounds carry: a hero bullet that touches it adds time to the shot timer.
class BulletPlus : public eng::Component {
  public:
    eng::Ref<eng::Transform> Light;

  private:
    float ScaleY = 1;
    bool Setup = false;
    bool TakeBulleted = false;
    eng::Ref<eng::SpriteRenderer> sp;
    eng::Ref<eng::BoxCollider2D> box;

  public:
    void OnStart();
    void Animation();
    void LightAnimation();
    void AnimationTakeBullet();

    // A pickup is armed whenever its ground comes into play.
    void OnEnable() override;

  private:
    // Finds the pickup's own sprite and collider and remembers its scale, once.
    void Bind();
};

}  // namespace game
