#pragma once
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "game/data/Enums.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class EnemyController;
class GunController;

// The hero: wears the chosen costume and gun, jumps from ground to ground, takes the enemy's
// bullets, dies in a tumbling fall and can be revived.
class PlayerController : public eng::Component {
  public:
    PlayerState ĐieState = PlayerState::None;
    PlayerState WayJumpState = PlayerState::None;
    PlayerState TakedDampState = PlayerState::None;
    game::FaceDirection FaceDirection = game::FaceDirection::None;
    eng::Ref<EnemyController> Enemy;
    eng::Ref<GunController> Gun;

  private:
    eng::Ref<eng::Transform> tf;

  public:
    eng::Vec3 posJumpOnDie;
    int Hp = 0;
    int CountBullet = 0;
    bool RevivalStatus = false;
    int CountPeotect = 0;
    eng::Ref<eng::GameObject> Skin;
    eng::Vec3 ScaleFoolowScreen{1, 1, 1};
    int IndexDefault = 0;
    eng::Vec3 PosLocalSkin;
    eng::Ref<eng::GameObject> GunPrefab;
    eng::Vec3 PosLocalGun;
    eng::Vec3 ScaleLocalGun{1, 1, 1};
    eng::Vec3 PosRevival;

    void Awake() override;

    void LoadSkillAndGun();
    void LoadSkin();
    void TakeGun();
    void LoadData();
    void Shoot();
    void OnStart(bool moveGround);
    void RefeshState();
    void JumpToTarget(eng::Vec3 target, float timeJump, float angle, bool moveGround);
    void TakeDamage(int hp);
    void CheckHp();
    void ZoomCamera(float f);
    void Die();
    void Revival();
    // Going home: a hero still falling from his death is stood up and put away.
    void LeaveRun();

  private:
    void Land(bool moveGround);
    // Upright, alive and unprotected, as after a death's fall.
    void StandUp();
};

// Carried by every costume template.
class PlayerSkin : public eng::Component {
  public:
    eng::Ref<eng::SpriteRenderer> Skin;
    PlayerType Type = PlayerType::STUDENT;
};

}  // namespace game
