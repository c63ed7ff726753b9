#include "game/core/ShotAim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/app/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/BulletController.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/MapGun.h"
#include "game/core/PlayerController.h"

namespace game {

namespace {

constexpr float kReach = 40;    // farther than anything a bullet can meet on screen
constexpr float kHorizon = 2;   // seconds a bullet is followed through the enemy's frame
constexpr float kNever = 1e9f;  // the time of a contact that does not happen
constexpr float kFrame = eng::Application::kFrameTime;
// Contacts this close in time may be dispatched in either order.
constexpr float kOrderSlack = 2 * kFrame;
// The fire tap turns the gun toward level in this many seconds (ContinueTutorial).
constexpr float kTurnTime = 1;

// One bullet of a volley: when it leaves (seconds from now), where, and its velocity.
struct Shot {
    float launch;
    eng::Vec2 from, velocity;
};

// When a bullet of one width first meets something that is not the enemy, and each enemy part.
struct Flight {
    float launch = 0;
    float stop = kNever;       // statics: grounds, walls, pickups, map guns
    std::vector<float> parts;  // per part of the enemy, in ShotAim::Parts order
};

// A volley forecast at two widths: the thin bullet shows what surely happens, the fat one what
// may.
struct Widths {
    std::vector<Flight> thin, fat;
};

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

// An enemy riding a ground's moving part stops with it when the hero fires.
bool Rides(const EnemyController& enemy, const Ground* ground) {
    if (!ground) return false;
    const eng::Transform* parent = enemy.transform().parent();
    for (const auto& collider : ground->BoxGroundJump)
        if (collider && parent == &collider->transform()) return true;
    return false;
}

eng::Vec2 Centre(const eng::BoxCollider2D& box) {
    return box.transform().TransformPoint(box.offset());
}

// The muzzle and barrel of `gun` at local angle `angle`, the gun put back as it was.
std::pair<eng::Vec2, eng::Vec2> BarrelAt(GunController& gun, float angle, float dy) {
    eng::Transform& tf = gun.transform();
    float was = tf.localRotation();
    tf.SetLocalRotation(angle);
    const eng::Transform& muzzle = gun.PositionShootBullet ? *gun.PositionShootBullet : tf;
    eng::Vec3 m = muzzle.position();
    eng::Vec2 dir = gun.BarrelDirection(dy);
    tf.SetLocalRotation(was);
    return {{m.x, m.y}, dir};
}

// The bullets a tap now fires. A spray leaves at once at the gun's angle. A burst's first shot
// leaves at the tap and each next one `ShotSpeed` later (its delay counted from the frame after
// the shot that scheduled it), while the tap's 1 s turn toward 0 runs; `turnFirst` says whether
// the turn has already advanced in the frame a shot leaves (the frame may run either first).
std::vector<Shot> VolleyShots(GunController& gun, bool turnFirst) {
    std::vector<Shot> shots;
    float speed = BulletController::kSpeed;
    float a0 = gun.transform().localRotation();
    if (gun.ShootType == ShootType::ShortGun) {
        for (int i = 0; i < gun.TotalBullet && gun.TotalBullet <= GunController::kMaxPellets; ++i) {
            auto [from, dir] = BarrelAt(gun, a0, gun.PelletOffset(i));
            shots.push_back({0, from, dir * speed});
        }
        return shots;
    }
    float turn = 0 - a0;  // the shortest way, as the rotation tween takes it
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    int every = std::max(1, int(std::ceil(gun.ShotSpeed / kFrame - 1e-3f)));
    for (int k = 0; k < gun.TotalBullet; ++k) {
        int frame = k == 0 ? 0 : k * every - 1;
        float turned = k == 0 ? 0 : float(frame + (turnFirst ? 1 : 0)) * kFrame;
        float angle = a0 + turn * std::min(1.0f, turned / kTurnTime);
        auto [from, dir] = BarrelAt(gun, angle, 0);
        shots.push_back({float(frame) * kFrame, from, dir * speed});
    }
    return shots;
}

// Seconds from now until the bullet meets one of the enemy ground's switchable colliders (off
// until the shot, so physics cannot be asked) or anything else that is not the enemy.
float StaticStop(GamePlayController& play, const Shot& shot, float radius, eng::LayerMask mask) {
    float speed = shot.velocity.Length();
    if (speed <= 0) return kNever;
    eng::Vec2 dir = shot.velocity * (1 / speed);
    float best = kNever;
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current())
        if (auto hit = world->CircleCast(shot.from, radius, dir, kReach, mask))
            best = hit->distance / speed;
    if (Ground* ground = play.GroundEnemy.get())
        for (const auto& collider : ground->BoxGroundJump)
            if (auto* box = dynamic_cast<const eng::BoxCollider2D*>(collider.get()))
                if (auto t = SweepBox(*box, shot.from, shot.from + dir * kReach, radius))
                    best = std::min(best, *t * kReach / speed);
    return shot.launch + best;
}

eng::LayerMask StaticMask() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return 0;
    try {
        return world->layers().GetMask({"Ground", "Wall", "Pickup", "MapGun"});
    } catch (const std::exception&) {
        return world->layers().GetMask({"Ground", "Wall"});
    }
}

}  // namespace

const char* AimName(Aim aim) {
    switch (aim) {
        case Aim::Head:
            return "head";
        case Aim::Body:
            return "body";
        case Aim::Miss:
            return "miss";
    }
    return "miss";
}

float HeroBulletRadius(GamePlayController& play) {
    for (auto& bullet : play.ListBulletPlayer)
        if (bullet)
            if (auto* circle = bullet->gameObject().GetComponent<eng::CircleCollider2D>()) {
                // A bullet flies at its launch scale (0.5), whatever its shrink left.
                const eng::Transform* parent = bullet->transform().parent();
                float outer = parent ? std::fabs(parent->lossyScale().x) : 1;
                return circle->radius() * 0.5f * outer;
            }
    return 0;
}

std::vector<ShotAim::Part> ShotAim::Parts() const {
    std::vector<Part> parts;
    PlayerController* hero = play_.PlayerController.get();
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    if (!enemy) return parts;
    std::vector<eng::BoxCollider2D*> boxes;
    enemy->gameObject().GetComponentsInChildren(boxes);
    for (eng::BoxCollider2D* box : boxes) {
        if (!box->isActiveAndEnabled()) continue;
        const std::string& tag = box->gameObject().tag;
        if (tag != "Enemy" && tag != "EnemyHead") continue;
        parts.push_back({box, tag == "EnemyHead", Centre(*box), {}});
    }
    return parts;
}

void ShotAim::Observe() {
    std::vector<Part> now = Parts();
    PlayerController* hero = play_.PlayerController.get();
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    bool riding = enemy && Rides(*enemy, play_.GroundEnemy.get());
    if (enemy) {
        float angle = enemy->transform().rotation();
        bool same = enemy_ == enemy;
        float turn = std::remainder(angle - angle_, 360.0f);
        spin_ = same ? std::fabs(turn) / kFrame : 0;
        enemy_ = enemy;
        angle_ = angle;
    }
    for (Part& p : now) {
        if (riding) {  // the ride is paused by the shot itself
            p.known = true;
            continue;
        }
        for (const Part& before : seen_)
            if (before.box == p.box) {
                p.velocity = (p.centre - before.centre) * (1 / kFrame);
                p.known = true;
            }
    }
    seen_ = std::move(now);
}

float ShotAim::Steady() const {
    PlayerController* hero = play_.PlayerController.get();
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    if (spin_ > kMaxSpin) return 0;
    if (!enemy) return kNever;
    // A pattern times its next hop (a lift's or car's entry hop, a hopper's every hop) with a
    // delayed call on the enemy: the enemy keeps its motion until that call is due.
    double left = eng::TweenSystem::Current().TimeToNextCall(&enemy->transform());
    return float(std::min(left, double(kNever))) - kOrderSlack;
}

namespace {

// The volley's flights at one bullet radius. Parts stop moving at `frozenAt` (the first hit
// pauses the enemy), which matters for shots that leave after it.
std::vector<Flight> Fly(GamePlayController& play, const std::vector<Shot>& shots,
                        const std::vector<eng::Vec2>& velocities,
                        const std::vector<const eng::BoxCollider2D*>& boxes, float radius,
                        float frozenAt, bool withStatics) {
    eng::LayerMask mask = StaticMask();
    std::vector<Flight> flights;
    for (const Shot& shot : shots) {
        Flight f;
        f.launch = shot.launch;
        if (withStatics) f.stop = StaticStop(play, shot, radius, mask);
        for (size_t p = 0; p < boxes.size(); ++p) {
            bool frozen = shot.launch >= frozenAt;
            eng::Vec2 v = velocities[p];
            // In the part's own frame the bullet starts where it leaves less the part's travel.
            eng::Vec2 from = shot.from - v * (frozen ? frozenAt : shot.launch);
            eng::Vec2 rel = frozen ? shot.velocity : shot.velocity - v;
            auto s = SweepBox(*boxes[p], from, from + rel * kHorizon, radius);
            f.parts.push_back(s ? shot.launch + *s * kHorizon : kNever);
        }
        flights.push_back(std::move(f));
    }
    return flights;
}

struct Verdict {
    const std::vector<bool>& head;  // per part: the head, else the body
    const Widths& w;

    float ThinStop(size_t b) const {
        float t = w.thin[b].stop;
        for (float p : w.thin[b].parts)
            t = std::min(t, p);
        return t;
    }
    // The fat bullet could touch a part of this kind before the thin one is surely stopped.
    float Possible(size_t b, bool ofHead) const {
        float stop = ThinStop(b), first = kNever;
        for (size_t p = 0; p < head.size(); ++p)
            if (head[p] == ofHead && w.fat[b].parts[p] <= stop)
                first = std::min(first, w.fat[b].parts[p]);
        return first;
    }
    // The time the bullet surely first meets a part of this kind, or kNever.
    float SureFirst(size_t b, bool ofHead) const {
        float stop = ThinStop(b);
        if (stop >= kNever || w.fat[b].stop <= stop) return kNever;
        bool hit = false;
        for (size_t p = 0; p < head.size(); ++p) {
            if (head[p] == ofHead && w.thin[b].parts[p] == stop) hit = true;
            if (head[p] != ofHead && w.fat[b].parts[p] <= stop) return kNever;
        }
        return hit ? stop : kNever;
    }
};

}  // namespace

bool ShotAim::Gives(Aim want) const {
    PlayerController* hero = play_.PlayerController.get();
    GunController* gun = hero ? hero->Gun.get() : nullptr;
    EnemyController* enemy = hero ? hero->Enemy.get() : nullptr;
    if (!gun || !enemy || !eng::PhysicsWorld::Current()) return false;
    std::vector<Part> parts = Parts();
    if (parts.empty()) return want == Aim::Miss;
    std::vector<eng::Vec2> velocities;
    std::vector<const eng::BoxCollider2D*> boxes;
    std::vector<bool> head;
    for (const Part& p : parts) {
        const Part* seen = nullptr;
        for (const Part& s : seen_)
            if (s.box == p.box) seen = &s;
        if (!seen || !seen->known) return false;  // not watched long enough to lead it
        eng::Vec2 v = seen->velocity;
        velocities.push_back(v);
        boxes.push_back(p.box);
        head.push_back(p.head);
    }
    // A turret struck fires at the enemy's head, so for a body shot or a miss it counts as the
    // head. The hero's shot freezes it where it stands.
    if (want != Aim::Head)
        if (Ground* ground = play_.GroundEnemy.get())
            for (auto& turret : ground->ListMapGun)
                if (turret && turret->State == ShootState::None &&
                    turret->gameObject().activeInHierarchy())
                    if (auto* box = turret->gameObject().GetComponent<eng::BoxCollider2D>()) {
                        velocities.push_back({0, 0});
                        boxes.push_back(box);
                        head.push_back(true);
                    }
    float steady = Steady();
    if (steady <= 0) return false;
    // Every bullet must be past the enemy, or stopped, while the enemy keeps its motion.
    eng::Vec3 at = enemy->transform().position();
    auto past = [&](const Shot& shot, const Flight& thin) {
        float reach = std::fabs(at.x - shot.from.x) + 2;
        float across = std::fabs(shot.velocity.x);
        float stop = thin.stop;
        for (float t : thin.parts)
            stop = std::min(stop, t);
        return std::min(stop, across > 0 ? shot.launch + reach / across : kNever) < steady;
    };
    float margin = want == Aim::Miss ? kMissMargin : kMargin;
    float radius = HeroBulletRadius(play_);
    float thinR = std::max(0.005f, radius - margin), fatR = radius + margin;
    int damage = gun->Damage * play_.X2Damge;

    bool burst = gun->ShootType == ShootType::MachineGun && gun->TotalBullet > 1;
    for (bool turnFirst : {false, true}) {
        if (turnFirst && !burst) break;
        std::vector<Shot> shots = VolleyShots(*gun, turnFirst);
        if (shots.empty()) return false;
        // Parts alone first: most frames fail here, before any physics is asked.
        Widths w{Fly(play_, shots, velocities, boxes, thinR, kNever, false),
                 Fly(play_, shots, velocities, boxes, fatR, kNever, false)};
        float firstTouch = kNever;
        for (const Flight& f : w.fat)
            for (float t : f.parts)
                firstTouch = std::min(firstTouch, t);
        if (want == Aim::Miss && firstTouch >= kNever) continue;
        if (want != Aim::Miss) {
            // What is not sure against the enemy alone is not sure with a ground in the way.
            Verdict alone{head, w};
            bool any = false;
            for (size_t b = 0; b < shots.size() && !any; ++b)
                any = alone.SureFirst(b, want == Aim::Head) < kNever;
            if (!any) return false;
        }
        w.thin = Fly(play_, shots, velocities, boxes, thinR, firstTouch, true);
        w.fat = Fly(play_, shots, velocities, boxes, fatR, firstTouch, true);
        Verdict v{head, w};
        size_t n = shots.size();
        for (size_t b = 0; b < n; ++b)
            if (!past(shots[b], w.thin[b])) return false;
        if (want == Aim::Miss) {
            for (size_t b = 0; b < n; ++b)
                if (v.Possible(b, true) < kNever || v.Possible(b, false) < kNever) return false;
            continue;
        }
        if (want == Aim::Body) {
            bool body = false;
            for (size_t b = 0; b < n; ++b) {
                if (v.Possible(b, true) < kNever) return false;
                body = body || v.SureFirst(b, false) < kNever;
            }
            if (!body) return false;
            continue;
        }
        // A head shot: the first sure head hit lands while the enemy lives, however many body
        // hits might come just before it.
        float firstHead = kNever;
        for (size_t b = 0; b < n; ++b)
            firstHead = std::min(firstHead, v.SureFirst(b, true));
        if (firstHead >= kNever) return false;
        int bodyDamage = 0;
        for (size_t b = 0; b < n; ++b)
            if (v.SureFirst(b, true) >= kNever && v.Possible(b, false) < firstHead + kOrderSlack)
                bodyDamage += damage;
        if (bodyDamage >= enemy->Hp) return false;
    }
    return true;
}

}  // namespace game
