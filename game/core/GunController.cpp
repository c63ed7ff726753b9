/*
 * Aims and fires the guns of the hero, the enemies and the boss, and moves the run on after a
 * shot. LoadData fills the gun's numbers by owner and mode, GunSetUp arms it and starts the hero's
 * swing, and Update draws the aiming line along the barrel. EventShoot then fires either a spray
 * in one call or a burst, in which CheckBullet schedules each further shot; both end in
 * CloseVolley. BulletComplete reads the hit flags and either brings the hero forward or sends the
 * camera back for the enemy's return fire.
 */
#include "game/core/GunController.h"
#include "game/core/RunScreens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BulletController.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/Constants.h"
#include "game/data/DataManager.h"
#include "game/data/StoredIndex.h"

namespace game {

namespace {

using eng::tween::Ease;

constexpr float kAimLength = 18;
constexpr float kAimWidth = 0.05f;

// The level row the enemy guns read: the player's highest level, kept inside the table.
const LevelDataDefault& LevelRow() {
    auto& dm = *Gp()->DataManager;
    const auto& rows = dm.PlayerData->DataDefault.LevelData;
    return rows[RowOfNumber(dm.Data().Level, rows.size())];
}

// The fan of a spray: pellet i flies off the barrel by dy[i] (a spray of more than nine fires
// nothing, as the table has no row for it).
constexpr int kMaxPellets = GunController::kMaxPellets;

// The vertical offset of pellet i of a spray of `total`: alternately above and below the centre,
// widening; an even spray's last pellet goes above.
float SprayOffset(int total, int i) {
    static constexpr std::array<float, kMaxPellets> kFan{0,      0.05f, -0.05f, -0.1f, 0.1f,
                                                         -0.15f, 0.15f, -0.2f,  0.2f};
    // A spray of 4 takes 0, 0.05, -0.05 and then -0.1 turned into 0.1, while a spray of 5 keeps
    // -0.1 and ends on 0.1. The index is not checked here, so callers keep it within 0 to 8.
    float dy = kFan[size_t(i)];
    return total % 2 == 0 && i == total - 1 ? std::fabs(dy) : dy;
}

}  // namespace

// Uses this gun's TotalBullet to decide the even case; an index outside the table gives 0, a
// pellet straight along the barrel.
float GunController::PelletOffset(int i) const {
    return i >= 0 && i < kMaxPellets ? SprayOffset(TotalBullet, i) : 0;
}

eng::Vec2 GunController::BarrelDirection(float dy) const {
    // Guns are drawn with the barrel along their local -x: the muzzle's matrix, mirror and
    // rotations included, carries that to the world as the player sees it.
    const eng::Transform& muzzle = PositionShootBullet ? *PositionShootBullet : transform();
    eng::Vec2 tip = muzzle.TransformPoint({0, 0});
    // Subtracting the two points removes the muzzle's position, and normalising removes its scale.
    // The offset is added afterwards and is vertical in the world, so a barrel along (-1, 0) with
    // dy 0.2 gives (-1, 0.2), slightly longer than 1.
    eng::Vec2 along = (muzzle.TransformPoint({-1, 0}) - tip).Normalized();
    return {along.x, along.y + dy};
}

void GunController::Update(float) {
    if (!GamePlayController::Instance || Gp()->GameState != GameState::Running) return;
    if (gunOff != GunOff::Player || !StartRayCast || !Lr) return;
    eng::Vec3 start =
        PositionShootBullet ? PositionShootBullet->position() : transform().position();
    // Recomputed on each update, so the line follows the swing. A muzzle at (2, 1) aiming along
    // (-1, 0) ends the line at (-16, 1).
    eng::Vec2 end = eng::Vec2{start.x, start.y} + BarrelDirection() * kAimLength;
    TargetRaycast = {end.x, end.y, start.z};
    Lr->SetPositionCount(2);
    Lr->SetPosition(0, start);
    Lr->SetPosition(1, TargetRaycast);
}

void GunController::LoadData(bool rotate) {
    // Ends a sequence that BulletComplete may have left pending, so it cannot act on the reloaded
    // gun.
    mySequence.Kill();
    // The authored shoot type is saved once, before endless mode overwrites ShootType. Saving it
    // on each load would store MachineGun as the default after an endless run.
    if (!Setup) {
        ShottyleDefault = ShootType;
        Setup = true;
    }
    bool endless = Gp()->GameMode == GameMode::Endless;
    ShootType = endless ? ShootType::MachineGun : ShottyleDefault;
    // The default layer for enemy and boss guns; the Player case replaces it.
    if (sp) sp->SetSortingLayer("GunEnemy");
    switch (gunOff) {
        case GunOff::Player: {
            if (sp) sp->SetSortingLayer("Gun");
            IndexGun = int(GunName);
            if (endless) {
                Damage = 15;
                TotalBullet = 1;
                Angle = 45;
                ShotSpeed = 0.2f;
                DistaneDirection = 18;
            } else {
                const auto& row =
                    Gp()->DataManager->PlayerData->DataDefault.Guns.at(size_t(IndexGun));
                Angle = row.angle;
                ShotSpeed = row.ShotSpeed;
                DistaneDirection = row.Distane;
                // Only the first level row is used. With no rows, TotalBullet and Damage keep
                // their earlier values.
                if (!row.GunLevel.empty()) {
                    TotalBullet = row.GunLevel[0].TotalBullet;
                    Damage = row.GunLevel[0].Damage;
                }
            }
            OnPooling();
            break;
        }
        // ShotSpeed is not set for boss and enemy guns, because CheckBullet uses a fixed delay for
        // them.
        case GunOff::Boss:
            TotalBullet = LevelRow().Boss.totalBullet;
            Damage = LevelRow().Boss.damp;
            break;
        case GunOff::Enemy:
            TotalBullet = 1;
            Damage = LevelRow().DampCreep;
            break;
        case GunOff::None:
            break;
    }
    // Passing true loads the numbers without arming the gun or starting its swing.
    if (!rotate) GunSetUp();
}

void GunController::OnPooling() {
    transform().SetLocalRotation(0);
    ResetBulletAi();
}

// Mounts the gun on a parent at a local position with no rotation. Unlike OnPooling, it leaves the
// hit flags alone.
void GunController::Poolling(eng::Vec3 PosLocalGun, eng::Transform* parent) {
    transform().SetParent(parent, false);
    transform().SetLocalPosition(PosLocalGun);
    transform().SetLocalRotation(0);
}

void GunController::OnStart() {
    if (Lr) {
        Lr->SetEnabled(true);
        Lr->startWidth = Lr->endWidth = kAimWidth;
    }
    GunSetUp();
}

// Arms the gun for a new volley. The old tween is killed before GunRotate starts, or two swings
// would turn the same transform.
void GunController::GunSetUp() {
    State = ShootState::None;
    tf = &transform();
    eng::tween::Kill(tf);
    if (gunOff == GunOff::Player) GunRotate();
    StartRayCast = true;
    // CanShoot reads in reverse: false means ready, and EventShoot sets it to true to block a
    // second trigger.
    CanShoot = false;
}

// Swings the barrel to -40 degrees and back to 0, timeRorate seconds each way, then starts itself
// again. It has no end of its own; killing the transform's tween stops it.
void GunController::GunRotate() {
    eng::tween::RotateLocal(*tf, -40, timeRorate).SetEase(Ease::Linear).OnComplete([this] {
        eng::tween::RotateLocal(*tf, 0, timeRorate).SetEase(Ease::Linear).OnComplete([this] {
            GunRotate();
        });
    });
}

// Replaces the swing with one turn to a fixed aim, chosen by screen shape. The enemy's countdown
// is paused only once the barrel has arrived, just before the tutorial step opens.
void GunController::GunTutorial() {
    tf = &transform();
    eng::tween::Kill(tf);
    float aim = Gp()->Screen169 ? -18.25f : -17.45f;
    eng::tween::RotateLocal(*tf, aim, 0.5f).SetEase(Ease::Linear).OnComplete([] {
        auto& gp = *Gp();
        if (auto* enemy = gp.PlayerController ? gp.PlayerController->Enemy.get() : nullptr)
            enemy->DelayCountTimeSequence.Pause();
        if (gp.InputFilter) gp.InputFilter->Zoom = true;
        RunScreens::Get().StartTurial(3);
    });
}

// Same flow as GunTutorial, with a steeper aim, another step and no zoom flag.
void GunController::GunTutorial1() {
    tf = &transform();
    eng::tween::Kill(tf);
    eng::tween::RotateLocal(*tf, -24, 0.5f).SetEase(Ease::Linear).OnComplete([] {
        auto& gp = *Gp();
        if (auto* enemy = gp.PlayerController ? gp.PlayerController->Enemy.get() : nullptr)
            enemy->DelayCountTimeSequence.Pause();
        RunScreens::Get().StartTurial(6);
    });
}

// Levels the barrel over one second; the swing is not started again here.
void GunController::ContinueTutorial() {
    tf = &transform();
    eng::tween::Kill(tf);
    eng::tween::RotateLocal(*tf, 0, 1).SetEase(Ease::Linear);
}

// The flag stops Update from redrawing the line and the renderer is hidden as well. GunSetUp
// restores the flag, but the line shows again through OnStart.
void GunController::DisableRaycast() {
    StartRayCast = false;
    if (Lr) Lr->SetEnabled(false);
}

// Each hit raises a single counter, so a head hit is not also a body hit. Other tags are ignored.
void VolleyTally::Count(const std::string& tag) {
    if (tag == Constants::Tag_Enemy_Head)
        ++head;
    else if (tag == Constants::Tag_Enemy)
        ++body;
    else if (tag == Constants::Tag_Ground)
        ++ground;
    else if (tag == Constants::Tag_Wall)
        ++wall;
    else if (tag == Constants::Tag_Gun)
        ++turret;
    else if (tag == Constants::Tag_BulletPlus)
        ++pickup;
}

void GunController::EventShoot() {
    if (CanShoot) return;
    // The tally covers one hero volley; enemy and boss shots leave it as it was.
    if (gunOff == GunOff::Player) LastVolley = {};
    CanShoot = true;
    State = ShootState::Shooting;
    DisableRaycast();
    BulletDespaw = 0;
    // CountShoot is both the shot number and the bullet index, so it must be 0 before the burst
    // begins.
    CountShoot = 0;
    tf = &transform();
    // Only the hero sprays: an enemy or boss gun of type ShortGun still fires a burst. The swing
    // is paused for the spray but keeps going during a burst.
    if (gunOff == GunOff::Player && ShootType == ShootType::ShortGun) {
        if (auto* s = Gp()->SoundController.get()) s->PlayAudio(s->GunShoot);
        eng::tween::Pause(tf);
        ShortGunShoot();
    } else {
        MachineGunShoot();
    }
}

void GunController::ShortGunShoot() {
    ShotComplete = false;
    // Outside 1..9 a spray fires nothing (the gun table keeps within it).
    if (TotalBullet >= 1 && TotalBullet <= kMaxPellets)
        for (int i = 0; i < TotalBullet; ++i)
            ShortGun(i, {0, SprayOffset(TotalBullet, i), 0});
    // The pellets all leave within this call, so the volley closes at once, while they are still
    // in flight.
    CloseVolley();
}

// Launches the hero's listed bullet i, and only the y of _r counts, as the vertical offset. A
// missing bullet is skipped without stopping the rest of the spray.
void GunController::ShortGun(int i, eng::Vec3 _r) {
    auto& list = Gp()->ListBulletPlayer;
    if (i < 0 || size_t(i) >= list.size() || !list[size_t(i)]) return;
    eng::Vec3 muzzle =
        PositionShootBullet ? PositionShootBullet->position() : transform().position();
    eng::Vec2 dir = BarrelDirection(_r.y);
    list[size_t(i)]->Onstart(Damage, BulletType::PlayerBullet, TotalBullet, muzzle,
                             {dir.x, dir.y, 0});
}

void GunController::MachineGunShoot() {
    // With TotalBullet 3, the counts 0, 1 and 2 fire and the call at count 3 closes the volley. A
    // total of 0 closes it immediately.
    if (CountShoot >= TotalBullet) {
        CloseVolley();
        return;
    }
    ShotComplete = false;
    if (auto* s = Gp()->SoundController.get()) s->PlayAudio(s->GunShoot);
    bool hero = gunOff == GunOff::Player;
    auto& list = hero ? Gp()->ListBulletPlayer : Gp()->ListBulletEnemy;
    if (size_t(CountShoot) >= list.size() || !list[size_t(CountShoot)]) return;
    eng::Vec3 muzzle =
        PositionShootBullet ? PositionShootBullet->position() : transform().position();
    // Read afresh for each shot, so the bullets of a burst follow the barrel as it turns.
    eng::Vec2 dir = BarrelDirection();
    list[size_t(CountShoot)]->Onstart(Damage,
                                      hero ? BulletType::PlayerBullet : BulletType::EnemyBullet,
                                      TotalBullet, muzzle, {dir.x, dir.y, 0});
}

// Ends both kinds of volley and kills the swing. CanShoot stays true, so the gun cannot fire again
// until GunSetUp runs.
void GunController::CloseVolley() {
    if (auto* s = Gp()->SoundController.get()) s->PlayAudioGun(s->GunReload);
    State = ShootState::ShootComplete;
    ShotComplete = true;
    eng::tween::Kill(&transform());
    if (Gp()->CollectedAllCoin) Gp()->EventColltectedAllCoin();
}

void GunController::CheckBullet() {
    float delay = 0;
    if (gunOff == GunOff::Player) {
        // A spray has already fired in full, so there is no next shot to schedule.
        if (ShootType == ShootType::ShortGun) return;
        delay = ShotSpeed;
    } else {
        delay = 0.1f;
    }
    // Raised before the delayed call, so that MachineGunShoot picks the next bullet or finds the
    // burst finished.
    ++CountShoot;
    SpeedLocal = delay;
    eng::tween::DelayedCall(delay, [this] { MachineGunShoot(); }).SetTarget(this);
}

void GunController::BulletComplete() {
    auto& gp = *Gp();
    // A finished run must not start more camera moves or return fire.
    if (gp.GameState == GameState::EndGame) return;
    gp.TotalPerfect = 0;
    gp.X2Damge = 1;
    gp.CanUnBliable = true;
    // This is the conductor's counter, not the gun's own TotalBullet, which still holds the volley
    // size.
    gp.TotalBullet = 0;
    // The order of the tests sets the priority: a head hit returns first, then a body hit wins
    // over a ground hit or a bullet that left the camera.
    if (EnemyHeadTarget) return;
    if (Enemytarget) {
        // Kept in mySequence so that LoadData can cancel it.
        mySequence = eng::tween::NewSequence(this)
                         .AppendInterval(0.5f)
                         .Append(eng::tween::OrthoSize(*gp.Cam, 16, 0.3f))
                         .AppendCallback([] {
                             auto& g = *Gp();
                             g.ResetHeadShootState();
                             g.RefeshPlayer = false;
                             g.RefestGroundPlayer();
                             g.PlayerController->OnStart(true);
                         });
    } else if (GroundTarget || OutCamera) {
        ZoomCameraAndAttack();
    }
}

namespace {

// The camera's way back to the hero's ground after a miss, ending in the enemy's return fire.
void ReturnFire() {
    auto& gp = *Gp();
    gp.ResetHeadShootState();
    if (gp.BoxCheckOutLeft) gp.BoxCheckOutLeft->SetActive(false);
    if (gp.BoxCheckOutRight) gp.BoxCheckOutRight->SetActive(false);
    if (gp.GroundEnemy) gp.GroundEnemy->StopAllTween();
    // The attack comes last, after the head-shot state is reset and the enemy ground's movement is
    // paused.
    if (gp.PlayerController && gp.PlayerController->Enemy) gp.PlayerController->Enemy->Attack();
}

eng::Vec3 AboveHeroGround() {
    auto& gp = *Gp();
    eng::Vec3 g =
        gp.GroundPlayer ? gp.GroundPlayer->transform().position() : gp.CameraTf->position();
    // A ground at (-3, -2) gives (-3, 2, -10). The point is worked out when the sequence is built,
    // so it does not follow a ground that moves later.
    return {g.x, g.y + 4, -10};
}

}  // namespace

void GunController::ZoomCameraAndAttack() {
    auto& gp = *Gp();
    eng::tween::ShakeRotation(*gp.CameraTf, 0.3f, 0.5f, 10, 90, true).SetEase(Ease::Linear);
    // Wait 0.5, zoom out 0.25, then travel for 0.45 while zooming in for 0.4: the joined steps
    // overlap, so ReturnFire runs after about 1.2 seconds.
    eng::tween::NewSequence(this)
        .AppendInterval(0.5f)
        .Append(eng::tween::OrthoSize(*gp.Cam, 16, 0.25f).SetEase(Ease::Linear))
        .Append(eng::tween::Move(*gp.CameraTf, AboveHeroGround(), 0.45f).SetEase(Ease::Linear))
        .Join(eng::tween::OrthoSize(*gp.Cam, 9.6f, 0.4f).SetEase(Ease::Linear))
        .AppendCallback(ReturnFire);
}

void GunController::NotEnoughtBullet(bool boslife) {
    auto& gp = *Gp();
    // Health and protection are cleared in both cases, so the hero has neither left when the
    // return fire comes.
    if (gp.PlayerController) {
        gp.PlayerController->Hp = 0;
        gp.PlayerController->CountPeotect = 0;
    }
    if (!boslife) {
        // Set before the screen event; from here on BulletComplete returns early and Update stops
        // redrawing the aim.
        gp.GameState = GameState::EndGame;
        RunScreens::Get().EventUiDefailt();
        return;
    }
    eng::tween::NewSequence(this)
        .Append(eng::tween::OrthoSize(*gp.Cam, 16, 0.3f).SetEase(Ease::Linear))
        .Append(eng::tween::Move(*gp.CameraTf, AboveHeroGround(), 0.5f).SetEase(Ease::Linear))
        .Join(eng::tween::OrthoSize(*gp.Cam, 9.6f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(ReturnFire);
}

// Clears the hit flags that BulletComplete branches on, since a flag left from an earlier volley
// would choose the wrong outcome.
void GunController::ResetBulletAi() {
    OutCamera = WallTarget = GroundTarget = Enemytarget = EnemyHeadTarget = false;
}

}  // namespace game
