/*
 * Carries a reusable bullet from launch to its first contact and back to rest, and animates the
 * pickup that a bullet can hit. Launch resets the bullet, then its caller sets rotation and speed.
 * The first contact marks it Attacked, sorts a hero bullet's hit by tag, applies the effects and
 * counts it against the conductor's TotalBullet; when the numbers match, the hero's gun is told.
 * Polling shrinks the bullet and frees it for another launch. The hit flags on the hero's gun are
 * shared by a volley, so the order of hits matters.
 */
#include "game/core/BulletController.h"
#include "game/core/RunScreens.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/MapGun.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/Constants.h"
#include "game/platform/MineSDKManager.h"
#include "game/world/EffectController.h"
#include "game/world/SmartPool.h"

namespace game {

namespace {

using eng::tween::Ease;

// Looked up afresh on each call and null while there is no hero or gun, so callers test the
// result. Gp() itself is not tested: the conductor must exist while bullets fly.
GunController* HeroGun() {
    auto* hero = Gp()->PlayerController.get();
    return hero ? hero->Gun.get() : nullptr;
}

EnemyController* HeroEnemy() {
    auto* hero = Gp()->PlayerController.get();
    return hero ? hero->Enemy.get() : nullptr;
}

// A missing enemy counts as not alive, so such a contact does no damage.
bool EnemyAlive() {
    EnemyController* enemy = HeroEnemy();
    return enemy && enemy->DieState != EnemyState::Died;
}

}  // namespace

void BulletController::Launch(int damage, BulletType type, int totalBullet,
                              eng::Vec3 postShootBegin) {
    if (Trai) {
        Trai->Clear();
        Trai->time = 0.05f;
    }
    Damage = damage;
    Type = type;
    // The launch only raises the expected count: with 3 expected, a launch passing 1 leaves it at
    // 3, so a smaller figure cannot end the volley early.
    if (totalBullet >= Gp()->TotalBullet) Gp()->TotalBullet = totalBullet;
    // A bullet relaunched inside its shrink starts from rest, not from the shrink's last frame.
    eng::tween::Kill(&transform());
    State = BulletState::None;
    transform().SetLocalScale({0.5f, 0.5f, 1});
    transform().SetPosition(postShootBegin);
    // Activated last, so an idle bullet appears at its new start and not where the previous flight
    // ended.
    gameObject().SetActive(true);
}

void BulletController::Onstart(int damage, BulletType type, int totalBullet,
                               eng::Vec3 postShootBegin, eng::Vec3 direction) {
    Launch(damage, type, totalBullet, postShootBegin);
    // The direction is the barrel as drawn (GunController::BarrelDirection), so the bullet flies
    // along the aim line on either side without a sign of its own.
    transform().SetRotation(std::atan2(direction.y, direction.x) * eng::kRad2Deg);
    // The speed is kSpeed only for a unit direction: (0, 1) gives a rotation of 90 degrees and a
    // velocity of (0, 50).
    if (Rb) Rb->SetVelocity(eng::Vec2{direction.x, direction.y} * kSpeed);
    if (type == BulletType::EnemyBullet) {
        if (EnemyController* enemy = HeroEnemy(); enemy && enemy->Gun) enemy->Gun->CheckBullet();
    } else if (type == BulletType::PlayerBullet) {
        // Counted per bullet, so a spray of 3 adds 3. OnStartBuletMap leaves this tally alone and
        // does not call CheckBullet.
        Gp()->BulletMission += 1;
        if (GunController* gun = HeroGun()) gun->CheckBullet();
    }
}

void BulletController::OnStartBuletMap(int damage, BulletType type, int totalBullet,
                                       eng::Vec3 postShootBegin, eng::Vec3 direction) {
    Launch(damage, type, totalBullet, postShootBegin);
    transform().SetRotation(std::atan2(direction.y, direction.x) * eng::kRad2Deg);
    // An impulse adds to the velocity the body already has, unlike the assignment in Onstart, so
    // it relies on Polling having zeroed the body.
    if (Rb) Rb->AddForce(eng::Vec2{direction.x, direction.y} * kSpeed, eng::ForceMode::Impulse);
}

void BulletController::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Vec3 here = transform().position();
    // State lets a bullet resolve one contact per launch: it leaves None here and returns when the
    // shrink ends. An enemy bullet takes the contact as a hit on the hero without reading the tag,
    // and stays out of the volley count.
    if (Type == BulletType::EnemyBullet && State == BulletState::None) {
        gameObject().SetActive(false);
        State = BulletState::Attacked;
        Polling();
        if (auto* hero = Gp()->PlayerController.get()) hero->TakeDamage(Damage);
        RunScreens::Get().PlayerTakeDamge(here, Damage);
    } else if (Type == BulletType::PlayerBullet && State == BulletState::None) {
        State = BulletState::Attacked;
        const std::string& tag = collision.gameObject ? collision.gameObject->tag : std::string();
        auto& gp = *Gp();
        if (GunController* gun = HeroGun()) gun->LastVolley.Count(tag);
        if (tag == Constants::Tag_Wall) {
            BulletTagetToWall();
            CheckBulletComplete();
        } else if (tag == Constants::Tag_Ground) {
            Takedame(BulletTarget::Ground);
            gp.ResetHeadShoot(here);
            CheckBulletComplete();
        } else if (tag == Constants::Tag_Enemy) {
            // Tested before the damage, which may itself kill the enemy. A bullet hitting a dead
            // enemy is still counted below; otherwise the volley would stay short of TotalBullet.
            if (EnemyAlive()) {
                Takedame(BulletTarget::Enemy);
                RunScreens::Get().EnemyTakeDamge(here, Damage);
                gp.ResetHeadShoot(here);
            }
            CheckBulletComplete();
        } else if (tag == Constants::Tag_Enemy_Head) {
            if (EnemyAlive()) {
                Takedame(BulletTarget::EnemyHead);
                RunScreens::Get().HeadShot();
                // The same product Takedame deals for a head hit: Damage 10 with X2Damge 2 gives
                // 40. Unlike the wall, ground and body branches, this one does not call
                // ResetHeadShoot.
                RunScreens::Get().HeadShoot(here, Damage * gp.X2Damge * 2);
                gp.HeadShootMission += 1;
            }
            CheckBulletComplete();
        } else if (tag == Constants::Tag_BulletPlus) {
            if (GunController* gun = HeroGun()) gun->GroundTarget = true;
            if (gp.SoundController) gp.SoundController->PlayAudioSpin();
            // Adds two up to a ceiling of 7: 4 becomes 6, while 5, 6 and 7 all give 7.
            gp.MaxBullet = gp.MaxBullet < 6 ? gp.MaxBullet + 2 : 7;
            RunScreens::Get().BulletPolling();
            if (auto* pickup = collision.gameObject->GetComponentInParent<BulletPlus>())
                pickup->AnimationTakeBullet();
            CheckBulletComplete();
        } else if (tag == Constants::Tag_Gun) {
            auto* mapGun = collision.gameObject->GetComponentInParent<MapGun>();
            if (mapGun && mapGun->State == ShootState::None) {
                if (GunController* gun = HeroGun()) gun->GroundTarget = true;
                // The expected count must grow before CheckBulletComplete runs. With one bullet
                // expected, it becomes 2, so this hit makes the count 1 and the volley stays open
                // for one more. CountBulletMap restarts at -1 after a volley, so the first map gun
                // hit gets index 0.
                gp.TotalBullet += 1;
                gp.CountBulletMap += 1;
                mapGun->Shoot(Damage, gp.CountBulletMap);
            }
            CheckBulletComplete();
        }
        // Anything else is not a target: the bullet is not counted.
    }
    MineSDKManager::Instance().Shock(HapticKind::Selection);
}

// Runs before CheckBulletComplete, so the gun's flags are already set when BulletComplete is
// called. Gun, enemy, sound and effects are each optional, and a missing one skips just its own
// step.
void BulletController::Takedame(BulletTarget bulletTarget) {
    auto& gp = *Gp();
    GunController* gun = HeroGun();
    EnemyController* enemy = HeroEnemy();
    eng::Vec3 here = transform().position();
    auto groundHit = [&] {
        if (gp.GroundEffect && SmartPool::Instance())
            SmartPool::Instance()->Spawn(gp.GroundEffect.get(), here, 0);
    };
    auto hitSound = [&] {
        if (gp.SoundController)
            gp.SoundController->PlayAudioGroundShot(gp.SoundController->GroundEffectshot);
    };
    switch (bulletTarget) {
        case BulletTarget::EnemyHead:
            if (gun) gun->EnemyHeadTarget = true;
            RunScreens::Get().BulletMissDisable();  // a pellet before it went wide
            if (gp.EffectController) gp.EffectController->EventBloodEffect(&transform());
            gp.BulletShakeCamera();
            gp.SpawCoin(here, 0.85f);
            if (enemy) enemy->TakeDamage(gp.X2Damge * Damage * 2);
            hitSound();
            if (enemy) enemy->AnimationHeadShoot();
            break;
        case BulletTarget::Enemy:
            if (gp.EffectController) gp.EffectController->EventBloodEffect(&transform());
            groundHit();
            gp.BulletShakeCamera();
            if (gun) gun->Enemytarget = true;
            RunScreens::Get().BulletMissDisable();
            if (enemy) enemy->TakeDamage(gp.X2Damge * Damage);
            hitSound();
            break;
        case BulletTarget::Ground:
            if (gun) gun->GroundTarget = true;
            groundHit();
            hitSound();
            break;
        default:
            break;
    }
}

// Depends on the order of hits. If the stray pellet arrives first, the miss is shown and a later
// enemy hit removes it through BulletMissDisable; if it arrives last, the flags suppress the miss.
void BulletController::BulletTagetToWall() {
    GunController* gun = HeroGun();
    if (gun) gun->OutCamera = true;
    Gp()->ResetHeadShoot(transform().position());
    // A spray's stray pellet reaching the wall is no miss when others of the volley hit the enemy.
    if (gun && (gun->Enemytarget || gun->EnemyHeadTarget)) return;
    RunScreens::Get().BulletMissEffect();
}

void BulletController::CheckBulletComplete() {
    auto& gp = *Gp();
    if (gp.GroundEnemy) gp.GroundEnemy->StopAllTween();
    GunController* gun = HeroGun();
    if (gun) {
        gun->BulletDespaw += 1;
        // Equality fires once as the count climbs: with TotalBullet 3, the third counted bullet
        // completes the volley. This holds because State keeps a bullet from being counted twice.
        if (gun->BulletDespaw == gp.TotalBullet) {
            gp.CountBulletMap = -1;
            gun->BulletComplete();
        }
    }
    Polling();
}

// State stays Attacked during the 0.1 second shrink, so further contacts do nothing. Clearing Type
// at the end keeps the resting bullet inert although its State is None again.
void BulletController::Polling() {
    eng::tween::Scale(transform(), 0, 0.1f).SetEase(Ease::Linear).OnComplete([this] {
        if (Trai) {
            Trai->time = 0.01f;
            Trai->Clear();
        }
        State = BulletState::None;
        if (Rb) Rb->SetVelocity({0, 0});
        Type = BulletType::None;
        gameObject().SetActive(false);
        transform().SetLocalScale({0.5f, 0.5f, 1});
    });
}

// ---- the time pickup

void BulletPlus::Bind() {
    if (Setup) return;
    sp = gameObject().GetComponent<eng::SpriteRenderer>();
    box = gameObject().GetComponent<eng::BoxCollider2D>();
    // Read once, before the pulse starts. A later reading could take a size from mid-pulse, or the
    // 2 that a taken pickup grows to, as the normal one.
    ScaleY = transform().localScale().y;
    Setup = true;
}

void BulletPlus::OnEnable() {
    OnStart();
}

void BulletPlus::OnStart() {
    Bind();
    eng::tween::Kill(&transform());
    if (Light) eng::tween::Kill(Light.get());
    TakeBulleted = false;
    // The width is kept positive because facing is left to flipX below.
    transform().SetLocalScale({std::abs(ScaleY), ScaleY, 1});
    auto* gp = GamePlayController::Instance;
    if (sp) {
        sp->flipX = gp && gp->GroundEnemy && gp->GroundEnemy->Direction == GroundDirection::Left;
        sp->color = eng::Color{1, 1, 1, 1};
    }
    if (box) box->SetEnabled(true);
    if (Light) Light->gameObject().SetActive(true);
    gameObject().SetActive(true);
    Animation();
    LightAnimation();
}

void BulletPlus::Animation() {
    if (TakeBulleted) return;
    eng::tween::Scale(transform(), ScaleY + 0.1f, 1).SetEase(Ease::Linear).OnComplete([this] {
        eng::tween::Scale(transform(), ScaleY, 1).SetEase(Ease::Linear).OnComplete([this] {
            // The pulse restarts itself every two seconds, for example 1 to 1.1 and back, and ends
            // once the pickup is inactive.
            if (gameObject().activeInHierarchy()) Animation();
        });
    });
}

void BulletPlus::LightAnimation() {
    if (TakeBulleted || !Light || !gameObject().activeInHierarchy()) return;
    // Three full turns in 20 seconds, added to the current angle, so each repeat carries on
    // without a jump.
    eng::tween::RotateLocal(*Light, -1080, 20, eng::tween::RotateMode::Add)
        .SetEase(Ease::Linear)
        .OnComplete([this] { LightAnimation(); });
}

void BulletPlus::AnimationTakeBullet() {
    Bind();
    // Disabled first, so a second bullet cannot take the same pickup during its fade.
    if (box) box->SetEnabled(false);
    TakeBulleted = true;
    // The idle pulse has to go before the growth below, or two tweens would drive the same scale.
    eng::tween::Kill(&transform());
    if (Light) {
        eng::tween::Kill(Light.get());
        Light->gameObject().SetActive(false);
    }
    eng::tween::Scale(transform(), 2, 0.25f).SetEase(Ease::Linear);
    // Growth and fade both last 0.25 seconds, and the end of the fade hides the pickup. Without a
    // sprite there is no fade to wait for, so it is hidden at once.
    if (sp)
        eng::tween::ColorTo(*sp, {1, 1, 1, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([this] {
            gameObject().SetActive(false);
        });
    else
        gameObject().SetActive(false);
}

}  // namespace game
