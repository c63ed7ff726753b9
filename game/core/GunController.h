#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/Enums.h"

namespace eng {
class LineRenderer;
class SpriteRenderer;
}  // namespace eng

namespace game {

// What each bullet of a volley met first, by kind (turret: a map gun; pickup: a time pickup).
struct VolleyTally {
    int head = 0, body = 0, ground = 0, wall = 0, turret = 0, pickup = 0;
    void Count(const std::string& tag);
};

// One gun, the hero's or an enemy's: the hero's sweeps and draws its aim line; a volley is a
// shotgun spray or a machine-gun burst; the hero gun's volley decides how the stretch goes on.
class GunController : public eng::Component {
  public:
    GunType GunName = GunType::MD34;
    GunOff gunOff = GunOff::None;
    ShootState State = ShootState::None;
    GunLevel Level = GunLevel::Level1;
    game::ShootType ShootType = game::ShootType::ShortGun;
    eng::Ref<eng::SpriteRenderer> sp;
    eng::Vec3 LocalPos;
    eng::Ref<eng::Transform> PositionShootBullet;
    eng::Ref<eng::Transform> PostionAnimation;
    eng::Ref<eng::Transform> tf;
    eng::Ref<eng::LineRenderer> Lr;
    int Damage = 0;
    int TotalBullet = 0;
    float Angle = 0;
    float ShotSpeed = 0;
    float DistaneDirection = 0;
    float timeRorate = 3;
    bool StartRayCast = false;
    int CountShoot = 0;
    eng::Vec3 TargetRaycast;
    bool CanShoot = false;
    int BulletDespaw = 0;
    bool WallTarget = false;
    bool GroundTarget = false;
    bool Enemytarget = false;
    bool EnemyHeadTarget = false;
    bool OutCamera = false;
    bool ShotComplete = false;
    game::ShootType ShottyleDefault = game::ShootType::ShortGun;
    bool Setup = false;
    int IndexGun = 0;
    float SpeedLocal = 0;
    eng::tween::Sequence mySequence;
    // The hero's last volley, for the driver and its tests.
    VolleyTally LastVolley;

    void Update(float dt) override;

    void LoadData(bool rotate);
    void OnPooling();
    void Poolling(eng::Vec3 PosLocalGun, eng::Transform* tf);
    void OnStart();
    void GunSetUp();
    void GunRotate();
    void GunTutorial();
    void GunTutorial1();
    void ContinueTutorial();
    void DisableRaycast();
    void EventShoot();
    void ShortGunShoot();
    void ShortGun(int i, eng::Vec3 _r);
    void MachineGunShoot();
    void CheckBullet();
    void BulletComplete();
    void ZoomCameraAndAttack();
    void NotEnoughtBullet(bool boslife);
    void ResetBulletAi();

    // The direction a bullet leaves the muzzle along the drawn barrel, plus a spray pellet's dy.
    eng::Vec2 BarrelDirection(float dy = 0) const;
    // The dy of pellet i of this gun's spray (a spray has at most kMaxPellets).
    static constexpr int kMaxPellets = 9;
    float PelletOffset(int i) const;

  private:
    void CloseVolley();
};

class GunPistol : public GunController {};

}  // namespace game
