#include "game/core/ShotAim.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/BulletController.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/PlayerController.h"

namespace game {

namespace {

constexpr float kAimReach = 60;

// Where along the segment from `from` to `to` (0..1) a circle of `radius` moving on it first
// touches `box`, or nothing. The box is tested in its own frame, grown by the radius.
std::optional<float> SweepBox(const eng::BoxCollider2D& box, eng::Vec2 from, eng::Vec2 to,
                              float radius) {
    const eng::Transform& tf = box.transform();
    eng::Vec2 a = tf.InverseTransformPoint(from) - box.offset();
    eng::Vec2 b = tf.InverseTransformPoint(to) - box.offset();
    eng::Vec3 scale = tf.lossyScale();
    float half[2] = {box.size().x / 2 + radius / std::max(std::fabs(scale.x), 1e-4f),
                     box.size().y / 2 + radius / std::max(std::fabs(scale.y), 1e-4f)};
    float start[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(delta[axis]) < 1e-9f) {
            if (std::fabs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - start[axis]) / delta[axis];
        float t1 = (half[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

// Seconds until a bullet from `muzzle` along `dir` at the bullet speed meets one of the enemy
// ground's switchable colliders; they are off until the shot, so physics cannot be asked.
std::optional<float> GroundInTheWay(const Ground& ground, eng::Vec2 muzzle, eng::Vec2 dir,
                                    float radius) {
    std::optional<float> first;
    eng::Vec2 end = muzzle + dir * kAimReach;
    for (const auto& collider : ground.BoxGroundJump) {
        auto* box = dynamic_cast<const eng::BoxCollider2D*>(collider.get());
        if (!box) continue;
        if (auto t = SweepBox(*box, muzzle, end, radius)) {
            float seconds = *t * kAimReach / BulletController::kSpeed;
            if (!first || seconds < *first) first = seconds;
        }
    }
    return first;
}

// An enemy riding a ground's moving part stops with it when the hero fires.
bool Rides(const EnemyController& enemy, const Ground& ground) {
    const eng::Transform* parent = enemy.transform().parent();
    for (const auto& collider : ground.BoxGroundJump)
        if (collider && parent == &collider->transform()) return true;
    return false;
}

}  // namespace

float HeroBulletRadius(GamePlayController& play) {
    for (auto& bullet : play.ListBulletPlayer)
        if (bullet)
            if (auto* circle = bullet->gameObject().GetComponent<eng::CircleCollider2D>())
                return circle->radius() * std::fabs(bullet->transform().lossyScale().x);
    return 0;
}

std::optional<Aim> AimNow(GamePlayController& play, eng::Vec2 enemyVelocity, float radius) {
    PlayerController* hero = play.PlayerController.get();
    GunController* gun = hero ? hero->Gun.get() : nullptr;
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!gun || !enemy || !world) return std::nullopt;
    Ground* ground = play.GroundEnemy.get();
    if (ground && Rides(*enemy, *ground)) enemyVelocity = {};
    eng::Transform& muzzle =
        gun->PositionShootBullet ? *gun->PositionShootBullet : gun->transform();
    eng::Vec3 m = muzzle.position();
    float speed = BulletController::kSpeed;
    eng::Vec2 dir = gun->BarrelDirection(0);
    // The cast runs in the enemy's frame, where the bullet moves at its speed less the enemy's.
    eng::Vec2 relative = dir * speed - enemyVelocity;
    float closing = std::sqrt(relative.x * relative.x + relative.y * relative.y);
    if (closing <= 0) return std::nullopt;
    relative = relative * (1 / closing);
    eng::LayerMask mask = eng::kAllLayers;
    try {
        mask =
            world->layers().GetMask({"Enemy", "EnemyHead", "Ground", "Wall", "Pickup", "MapGun"});
    } catch (const std::exception&) {
    }
    auto hit = world->CircleCast({m.x, m.y}, radius, relative, kAimReach, mask);
    if (!hit || !hit->collider) return Aim::Miss;
    eng::GameObject& struck = hit->collider->gameObject();
    if (struck.GetComponentInParent<EnemyController>() != enemy) return Aim::Miss;
    if (ground) {
        auto blocked = GroundInTheWay(*ground, {m.x, m.y}, dir, radius);
        if (blocked && *blocked < hit->distance / closing) return Aim::Miss;
    }
    if (struck.tag == "EnemyHead") return Aim::Head;
    if (struck.tag == "Enemy") return Aim::Body;
    return Aim::Miss;
}

}  // namespace game
