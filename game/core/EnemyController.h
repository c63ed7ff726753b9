#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/Enums.h"

namespace eng {
class BoxCollider2D;
class Image;
}  // namespace eng

namespace game {

class GunController;

// The opponent on the enemy ground: arrives with a spinning jump, follows its ground's movement
// pattern, takes the hero's bullets, shoots back once per attack order, and dies in a fall.
class EnemyController : public eng::Component {
  public:
    EnemyType Type = EnemyType::Normal;
    EnemyState DieState = EnemyState::None;
    EnemyState JumpState = EnemyState::None;
    EnemyState AttackState = EnemyState::None;
    EnemyState TakeDamageState = EnemyState::None;
    EnemyState MoveAiState = EnemyState::None;
    EnemyState OnGroundState = EnemyState::None;
    game::FaceDirection FaceDirection = game::FaceDirection::None;
    game::BossType BossType = game::BossType::STUDENT;
    GunType BossGun = GunType::MD34;
    eng::Ref<GunController> Gun;
    eng::Ref<GunController> Gunold;
    int Hp = 0;
    eng::Ref<eng::BoxCollider2D> box;
    eng::Vec3 PosLocalGun;
    bool RefestGround = false;
    bool AnimTakeDamage = false;
    eng::Ref<eng::GameObject> Skin;

  protected:
    eng::Ref<eng::Transform> tf;
    int CountAiJump = 0;
    int CountAiMove = 0;
    float angle = 0;
    eng::Vec3 vectorToTarget;
    float JumpRandom = 0;
    eng::Vec3 targetJumpOnAnimationDie;
    float gunJumpRandom = 0;
    eng::Vec3 targetGunJumpOnAnimationDie;

  public:
    eng::Vec3 ScaleSkin;
    eng::Vec3 PosLocalSkin;
    int IndexSkin = 0;
    eng::Vec3 SetUpPosLocalGun;
    eng::Ref<eng::GameObject> GunPrefab;
    eng::Vec3 LocaleScaleByScreen{1, 1, 1};
    eng::tween::Sequence DelayCountTimeSequence;

    // Arrival, damage, death and return fire.
    void LoadData();
    void LoadGun();
    void LoadSkin();
    void RefeshState();
    void OnLife();
    void JumpToTarget(eng::Vec3 target, float timeJump, int angle);
    void SetupBegin();
    void TakeDamage(int hp);
    void AnimationHeadShoot();
    void Die();
    void AnimationDie();
    void GunAnimationDie();
    void EventDie();
    void Attack();
    void StartAttack();

    // Movement patterns, by the enemy ground's AiType.
    void SelectAi();
    void JumpAi();
    void MoveAi();
    void MoveAiAnim();
    void MoveOneAi();
    void MoveOneAiAnim();
    void TopMoveAi();
    void VerticalMoveAi();
    void CarMoveAi();
    void OnGround();

  private:
    bool Guarded() const;
    using Step = void (EnemyController::*)();
    void EntryHop(float spinTime, Step next);
    void EntryLanded();
    void JumpLanded();
    void PatternHop(eng::Vec3 target, float spinTime, float height, float time, Step landed);
    // What the hop in the air does as it lands. Kept here rather than in the tween's callback:
    // a callback holding more than `this` outgrows std::function's own room and allocates at
    // every hop. An enemy is in one hop at a time.
    Step hopLanded_ = nullptr;
    Step entryNext_ = nullptr;
    bool entryRide_ = false;
    float BarrelAngle(float candidate) const;
};

class Enemy : public EnemyController {};
class Boss : public EnemyController {};
class EnemyGun : public eng::Component {};

// Pairs a costume with a boss portrait; kept with the enemies, read by nothing.
struct ListImageBoss {
    PlayerType Type = PlayerType::STUDENT;
    eng::Ref<eng::Image> ImageBoss;
};

}  // namespace game
