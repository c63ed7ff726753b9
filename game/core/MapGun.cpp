#include "game/core/MapGun.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BulletController.h"
#include "game/core/GamePlayController.h"
#include "game/core/SoundController.h"

namespace game {

using eng::tween::Ease;

namespace {

// How far and how slowly a sliding turret travels each way, and a spin's turn and rest.
constexpr float kSlide = 3;
constexpr float kSlideTime = 3;
constexpr float kSpinTime = 0.5f;
constexpr float kSpinRest = 2;

}  // namespace

void MapGun::SetUp() {
    Polling();
    State = ShootState::None;
    if (Rotate) Spin();
    transform().SetLocalRotation(LocalRotate);
    transform().SetLocalPosition(Pos);
    if (VericalMove) Slide(true, kSlide);
    if (HorizontalMove) Slide(false, kSlide);
}

// Freezing keeps the pose the turret has now, so the hero can aim at where it stands.
void MapGun::Polling() {
    gameObject().SetActive(true);
    mySequence.Kill();
    eng::tween::Pause(&transform());
    eng::tween::Kill(&transform());
    if (!Setup) {
        Setup = true;
        LocalRotate = transform().localRotation();
        Pos = transform().localPosition();
    }
}

void MapGun::Spin() {
    if (!gameObject().activeInHierarchy()) return;
    mySequence = eng::tween::NewSequence(&transform())
                     .Append(eng::tween::RotateLocal(transform(), 360, kSpinTime,
                                                     eng::tween::RotateMode::Add)
                                 .SetEase(Ease::Linear))
                     .AppendInterval(kSpinRest)
                     .OnComplete([this] { Spin(); });
}

void MapGun::Slide(bool vertical, float by) {
    if (!gameObject().activeInHierarchy()) return;
    eng::Vec3 p = transform().localPosition();
    auto leg = vertical ? eng::tween::MoveLocalY(transform(), p.y + by, kSlideTime)
                        : eng::tween::MoveLocalX(transform(), p.x + by, kSlideTime);
    leg.SetEase(Ease::Linear).OnComplete([this, vertical, by] { Slide(vertical, -by); });
}

void MapGun::Shoot(int Damage, int TotalBullet) {
    if (State != ShootState::None) return;
    State = ShootState::ShootComplete;
    mySequence.Kill();
    eng::tween::Kill(&transform());
    GamePlayController* gp = GamePlayController::Instance;
    if (!gp) return;
    if (gp->SoundController) gp->SoundController->PlayAudioGun(gp->SoundController->GunShoot);
    int index = gp->CountBulletMap;
    if (index < 0 || index >= int(gp->BulletGunMap.size()) || !gp->BulletGunMap[size_t(index)])
        return;
    // The muzzle's up, taken from the turret's pivot to the muzzle so that a turret mirrored
    // onto the left-hand ground fires the mirrored way too.
    eng::Transform& muzzle = PositionShootBullet ? *PositionShootBullet : transform();
    eng::Vec3 from = muzzle.position();
    eng::Vec3 d = from - transform().position();
    float n = std::sqrt(d.x * d.x + d.y * d.y);
    eng::Vec2 up = n > 1e-4f ? eng::Vec2{d.x / n, d.y / n} : muzzle.up();
    gp->BulletGunMap[size_t(index)]->OnStartBuletMap(Damage, BulletType::PlayerBullet, TotalBullet,
                                                     from, eng::Vec3{up.x, up.y, 0});
}

}  // namespace game
