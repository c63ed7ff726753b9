// The enemy's movement while the hero aims, chosen by its ground's AiType. Every step checks the
// guard again, so a hit, an attack order or death ends the pattern at its next step.
#include <cstddef>

#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/Car.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/world/EffectController.h"

namespace game {

using eng::tween::Ease;

namespace {

// Null when there is no controller or no enemy ground. Callers test the result on each step
// instead of keeping a pointer, because RefestGroundPlayer clears GroundEnemy when the hero takes
// that ground over.
Ground* EnemyGround() {
    return Gp() ? Gp()->GroundEnemy.get() : nullptr;
}

// The part that moves is the first BoxGroundJump entry. An empty list and a null first entry both
// give null, so callers need a single test.
eng::Transform* MovingPart(Ground& g) {
    return g.BoxGroundJump.empty() || !g.BoxGroundJump[0] ? nullptr
                                                          : &g.BoxGroundJump[0]->transform();
}

// Pattern delays run on the unscaled clock, tied to the enemy so they die with it.
void After(float seconds, eng::Transform& me, std::function<void()> call) {
    eng::tween::DelayedCall(seconds, std::move(call), true).SetTarget(&me);
}

}  // namespace

// True for a dead, hit or attacking enemy. JumpAi and JumpLanded test AttackState by themselves
// instead, because an attack order there has to call StartAttack, not just end the step.
bool EnemyController::Guarded() const {
    return DieState == EnemyState::Died || TakeDamageState == EnemyState::takedDamp ||
           AttackState == EnemyState::Attack;
}

// Starts one pattern and returns at once; the later steps chain themselves through delays and
// tween completions. An attack order is not tested here but left to the steps.
void EnemyController::SelectAi() {
    if (DieState == EnemyState::Died || TakeDamageState == EnemyState::takedDamp) return;
    Ground* g = EnemyGround();
    if (!g) return;
    switch (g->AiType) {
        case GroundAiType::GroundJump:
            After(g->timeMOve, transform(), [this] { JumpAi(); });
            break;
        case GroundAiType::GroundMove:
            // Travel and rocking are two separate tween chains on the same transform, one driving
            // position and the other rotation.
            MoveAiAnim();
            MoveAi();
            break;
        case GroundAiType::TopMove:
            After(0.5f, transform(), [this] { EntryHop(0.5f, &EnemyController::TopMoveAi); });
            break;
        case GroundAiType::VerticalMove:
            After(0.5f, transform(), [this] { EntryHop(0.5f, &EnemyController::VerticalMoveAi); });
            break;
        case GroundAiType::MoveOne:
            MoveOneAi();
            MoveOneAiAnim();
            break;
        case GroundAiType::CarMove:
            After(0.5f, transform(), [this] { EntryHop(0.35f, &EnemyController::CarMoveAi); });
            break;
        default:
            break;
    }
}

// One spinning hop onto a point; `landed` runs after the landing's sound, dust and shake.
void EnemyController::PatternHop(eng::Vec3 target, float spinTime, float height, float time,
                                 Step landed) {
    // ReadyToFire refuses a shot while this is set, so the landing has to clear it.
    JumpState = EnemyState::Jumping;
    // Held in a member because the completion lambda captures only `this`. A second hop begun
    // before the landing would replace it.
    hopLanded_ = landed;
    eng::Transform& me = transform();
    eng::tween::RotateLocal(me, -720, spinTime).SetEase(Ease::Linear);
    eng::tween::Jump(me, target, height, 1, time).SetEase(Ease::Linear).OnComplete([this] {
        // Cleared before the landing step runs, since that step may start an attack or another
        // movement and must not find the enemy still marked as in the air.
        JumpState = EnemyState::None;
        OnGround();
        if (hopLanded_) (this->*hopLanded_)();
    });
}

// One turn of the jump loop: hop to the current point, after which JumpLanded advances the index
// and schedules this again. With three points the index runs 0, 1, 2, and the 3 that follows is
// wrapped to 0 here.
void EnemyController::JumpAi() {
    Ground* g = EnemyGround();
    if (!g || DieState == EnemyState::Died || TakeDamageState == EnemyState::takedDamp) return;
    if (g->ListPosAiJump.empty()) return;
    if (CountAiJump >= int(g->ListPosAiJump.size())) CountAiJump = 0;
    // An attack ordered during the wait between hops is served here in place of the next hop, and
    // no further hop is scheduled.
    if (AttackState == EnemyState::Attack) {
        StartAttack();
        return;
    }
    if (AnimTakeDamage) return;
    eng::Transform* point = g->ListPosAiJump[size_t(CountAiJump)].get();
    if (!point) return;
    // Has to come before PatternHop: it halts tweens already running on this transform, and would
    // halt the hop as well if called after it.
    eng::tween::Pause(&transform());
    PatternHop(point->position(), 0.5f, 1.5f, 0.5f, &EnemyController::JumpLanded);
}

void EnemyController::JumpLanded() {
    if (Gp()) Gp()->EnemyShakeCamera();
    // An attack ordered in mid-air waits for the landing. The index is not advanced on this path,
    // so a later JumpAi would aim at the same point again.
    if (AttackState == EnemyState::Attack) {
        StartAttack();
        return;
    }
    CountAiJump += 1;
    Ground* now = EnemyGround();
    After(now ? now->timeMOve : 1, transform(), [this] { JumpAi(); });
}

void EnemyController::MoveAi() {
    Ground* g = EnemyGround();
    if (!g || Guarded() || g->ListPosAiMove.empty()) return;
    // The counter is a member shared with TopMoveAi, so it can hold an index that is too large for
    // this ground's list.
    if (CountAiMove >= int(g->ListPosAiMove.size())) CountAiMove = 0;
    eng::Transform* point = g->ListPosAiMove[size_t(CountAiMove)].get();
    // Advanced before the tween starts, so the call made on completion aims at the next point:
    // with three points, 0, 1, 2, then 0. A null point ends the loop, as no tween is left to call
    // back.
    CountAiMove = (CountAiMove + 1) % int(g->ListPosAiMove.size());
    if (!point) return;
    eng::tween::Move(transform(), point->position(), g->timeMOve)
        .SetEase(Ease::Linear)
        .OnComplete([this] { MoveAi(); });
}

void EnemyController::MoveAiAnim() {
    Ground* g = EnemyGround();
    if (!g || DieState == EnemyState::Died || TakeDamageState == EnemyState::takedDamp) return;
    // A full rock takes two legs. With timeMOve at 3.5 a leg lasts 0.5 s and a rock 1 s, so three
    // and a half rocks fit in one move.
    float leg = g->timeMOve / 7;
    eng::tween::RotateLocal(transform(), -3.5f, leg).SetEase(Ease::Linear).OnComplete([this, leg] {
        eng::tween::RotateLocal(transform(), 3.5f, leg).SetEase(Ease::Linear).OnComplete([this] {
            MoveAiAnim();
        });
    });
}

// A single trip to JumpLeft; unlike MoveAi, completion does not start another.
void EnemyController::MoveOneAi() {
    Ground* g = EnemyGround();
    if (!g || Guarded() || !g->JumpLeft) return;
    eng::tween::Move(transform(), g->JumpLeft->position(), g->timeMOve)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            MoveAiState = EnemyState::MoveAiComplete;
            // Levels the enemy, then pauses what still runs on its transform; without the pause
            // the rocking chain would tilt it again.
            transform().SetLocalRotation(0);
            eng::tween::Pause(&transform());
        });
}

void EnemyController::MoveOneAiAnim() {
    Ground* g = EnemyGround();
    if (!g || MoveAiState == EnemyState::MoveAiComplete || DieState == EnemyState::Died ||
        TakeDamageState == EnemyState::takedDamp)
        return;
    float leg = g->timeMOve / 7;
    eng::tween::RotateLocal(transform(), -3.5f, leg).SetEase(Ease::Linear).OnComplete([this, leg] {
        eng::tween::RotateLocal(transform(), 3.5f, leg).SetEase(Ease::Linear).OnComplete([this] {
            MoveAiAnim();
        });
    });
}

// Shared opening of the TopMove, VerticalMove and CarMove patterns: hop onto the first jump point,
// then let EntryLanded call `next`. The flight takes 0.35 s, so a spinTime of 0.5 keeps turning
// for 0.15 s after the landing, while CarMove's 0.35 ends with it.
void EnemyController::EntryHop(float spinTime, Step next) {
    Ground* g = EnemyGround();
    if (!g || DieState == EnemyState::Died || TakeDamageState == EnemyState::takedDamp) return;
    if (g->ListPosAiJump.empty() || !g->ListPosAiJump[0]) return;
    // False only for a VerticalMove ground with two or more BoxGroundJump entries; in that case
    // the enemy is not attached to the moving part.
    entryRide_ = g->AiType != GroundAiType::VerticalMove || g->BoxGroundJump.size() <= 1;
    entryNext_ = next;
    PatternHop(g->ListPosAiJump[0]->position(), spinTime, 1, 0.35f, &EnemyController::EntryLanded);
}

void EnemyController::EntryLanded() {
    GamePlayController* gp = Gp();
    Ground* now = EnemyGround();
    eng::Transform* part = now ? MovingPart(*now) : nullptr;
    EnemyController* enemy = gp && gp->PlayerController ? gp->PlayerController->Enemy.get() : this;
    // Attached before the next step runs, because TopMoveAi and VerticalMoveAi move the part and
    // the enemy travels only as its child.
    if (entryRide_ && part && enemy) enemy->transform().SetParent(part, true);
    if (gp) gp->EnemyShakeCamera();
    if (entryNext_) (this->*entryNext_)();
}

// The same loop as MoveAi, but it moves the ground's part and not the enemy, which rides along as
// a child.
void EnemyController::TopMoveAi() {
    Ground* g = EnemyGround();
    eng::Transform* part = g ? MovingPart(*g) : nullptr;
    if (!part || Guarded() || g->ListPosAiMove.empty()) return;
    if (CountAiMove >= int(g->ListPosAiMove.size())) CountAiMove = 0;
    eng::Transform* point = g->ListPosAiMove[size_t(CountAiMove)].get();
    CountAiMove = (CountAiMove + 1) % int(g->ListPosAiMove.size());
    if (!point) return;
    eng::tween::Move(*part, point->position(), g->timeMOve)
        .SetEase(Ease::Linear)
        .OnComplete([this] { TopMoveAi(); });
}

void EnemyController::VerticalMoveAi() {
    Ground* g = EnemyGround();
    eng::Transform* part = g ? MovingPart(*g) : nullptr;
    if (!part || Guarded()) return;
    // Each leg takes its target from the part's position when that leg starts: from y 1 it rises
    // to 3, then returns to 1. The guard is read once per cycle of 5 s, so a hit on the way up
    // still lets the part come back down.
    eng::tween::MoveLocalY(*part, part->localPosition().y + 2, 2.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, part] {
            eng::tween::MoveLocalY(*part, part->localPosition().y - 2, 2.5f)
                .SetEase(Ease::Linear)
                .OnComplete([this] { VerticalMoveAi(); });
        });
}

// Hands the movement to the ground's cars and does not reschedule itself.
void EnemyController::CarMoveAi() {
    Ground* g = EnemyGround();
    if (!g || Guarded()) return;
    for (auto& car : g->ListCar)
        if (car) car->OnStart();
}

void EnemyController::OnGround() {
    GamePlayController* gp = Gp();
    if (!gp) return;
    if (gp->SoundController) gp->SoundController->PlayGroundEffect(gp->SoundController->Grounding);
    eng::Vec3 p = transform().position();
    if (gp->EffectController)
        gp->EffectController->EventJumpEffect({p.x, p.y - 0.75f, p.z}, &transform());
}

}  // namespace game
