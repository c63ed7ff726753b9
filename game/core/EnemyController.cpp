// Arrival, damage, death and return fire of the opponent. The movement patterns are in
// EnemyPatterns.cpp.
#include "game/core/EnemyController.h"
#include "game/core/RunScreens.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/object/Random.h"
#include "engine/object/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/PlayerController.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/EnumNames.h"
#include "game/world/EffectController.h"
#include "game/world/SmartPool.h"

namespace game {

using eng::tween::Ease;

namespace {

// 180 / pi: std::atan2 returns radians, while the rotations here are in degrees.
constexpr float kRadToDeg = 57.29578f;

// The level row `number` - 1, kept inside the table so a counter past its end reads the last row.
const LevelDataDefault* LevelRow(int number) {
    GamePlayController* gp = Gp();
    if (!gp || !gp->DataManager || !gp->DataManager->PlayerData) return nullptr;
    const auto& rows = gp->DataManager->PlayerData->DataDefault.LevelData;
    // Must come before the clamp: with no rows the upper bound would be -1, below the lower bound
    // 0, which std::clamp does not allow.
    if (rows.empty()) return nullptr;
    return &rows[size_t(std::clamp(number - 1, 0, int(rows.size()) - 1))];
}

bool Endless() {
    return Gp() && Gp()->GameMode == GameMode::Endless;
}

}  // namespace

// Sets Hp and BossGun by enemy type, fills the health display and then equips the gun. In endless
// mode Hp grows with CountBossEndLess: at 3, a Normal enemy gets 30 and a boss 90. Otherwise it
// comes from the level row, or is 0 when there is no row.
void EnemyController::LoadData() {
    GamePlayController* gp = Gp();
    if (!gp) return;
    if (Type == EnemyType::Normal) {
        const LevelDataDefault* row = LevelRow(gp->IndexMap);
        Hp = Endless() ? 10 * gp->CountBossEndLess : (row ? row->HpCreep : 0);
        // Empty entries are dropped first so that the random index always lands on a usable gun,
        // with equal chances for each.
        std::vector<const eng::LazyRef<GunController>*> guns;
        for (auto& g : gp->ListGun)
            if (g) guns.push_back(&g);
        if (!guns.empty())
            BossGun = (*guns[size_t(eng::Random::Range(0, int(guns.size())))])->GunName;
    } else {
        const LevelDataDefault* row = LevelRow(gp->IndexMap);
        Hp = Endless() ? 30 * gp->CountBossEndLess : (row ? row->Boss.Hp : 0);
        if (const LevelDataDefault* gunRow = LevelRow(gp->CountMapEndless))
            BossGun = gunRow->Boss.Gun;
    }
    RunScreens::Get().SetTotalHpEnemy(Hp);
    RunScreens::Get().FillHpEnemy(Hp);
    LoadGun();
}

void EnemyController::LoadGun() {
    GamePlayController* gp = Gp();
    if (GunPrefab) {
        // The old gun goes back to the pool before another is spawned. Gun is a component on that
        // object, so both references are cleared together, and an early return below leaves the
        // enemy unarmed instead of holding a pooled gun.
        ReturnToPool(*GunPrefab);
        GunPrefab = nullptr;
        Gun = nullptr;
    }
    if (!gp || !SmartPool::Instance()) return;
    GunController* found = gp->GunModel(BossGun);
    if (!found) return;
    GunPrefab = SmartPool::Instance()->Spawn(&found->gameObject(), transform().position(), 0);
    if (!GunPrefab) return;
    eng::Transform& gtf = GunPrefab->transform();
    gtf.SetParent(&transform(), true);
    eng::Vec3 s = gtf.localScale();
    // Attaching to a mirrored enemy can leave a negative local x. Making it positive lets the
    // enemy's own mirroring alone decide which way the gun faces.
    gtf.SetLocalScale({std::fabs(s.x), s.y, 1});
    SetUpPosLocalGun = found->LocalPos;
    gtf.SetLocalPosition(SetUpPosLocalGun);
    Gun = GunPrefab->GetComponent<GunController>();
    if (Gun) Gun->OnPooling();
}

void EnemyController::LoadSkin() {
    GamePlayController* gp = Gp();
    if (!gp) return;
    // IndexSkin counts from 0 while LevelRow takes a number from 1, hence the + 1 below: IndexMap
    // 5 gives IndexSkin 4, then LevelRow(5), which reads rows[4].
    IndexSkin = Endless() ? gp->CountBossEndLess - 1 : gp->IndexMap - 1;
    if (Skin) {
        Skin->scene().Destroy(Skin.get());
        Skin = nullptr;
    }
    const LevelDataDefault* row = LevelRow(IndexSkin + 1);
    size_t type = row ? size_t(row->Boss.Type) : 0;
    if (type >= gp->NameSpriteHero.size() || !SmartPool::Instance()) return;
    eng::GameObject* look = eng::Resources::TryLoad("Boss/" + gp->NameSpriteHero[type]);
    if (!look) return;
    PosLocalSkin = look->transform().localPosition();
    Skin = SmartPool::Instance()->Spawn(look, transform().position(), 0);
    if (!Skin) return;
    eng::Transform& stf = Skin->transform();
    stf.SetParent(&transform(), true);
    stf.SetLocalPosition(PosLocalSkin);
    eng::Vec3 s = stf.localScale();
    stf.SetLocalScale({std::fabs(s.x), std::fabs(s.y), s.z});
}

// Brings a reused enemy back to a neutral state: no body tweens, no pending timer, all states
// None. It also makes this enemy the hero's current opponent and attaches it to the enemy ground.
void EnemyController::RefeshState() {
    GamePlayController* gp = Gp();
    eng::tween::Kill(&transform());
    DelayCountTimeSequence.Kill();
    CountAiJump = CountAiMove = 0;
    DieState = JumpState = AttackState = TakeDamageState = MoveAiState = OnGroundState =
        EnemyState::None;
    tf = &transform();
    if (Gun && !Gun->gameObject().activeSelf()) Gun->gameObject().SetActive(true);
    RefestGround = false;
    AnimTakeDamage = false;
    if (gp) gp->CantSpawCoin = false;
    if (Gun) PosLocalGun = Gun->transform().localPosition();
    if (gp && gp->PlayerController) gp->PlayerController->Enemy = this;
    // Detached first, so the scales set below are not multiplied by a parent's. The boss skin is
    // attached while the scale is still 1, and is then shrunk and mirrored together with the body.
    tf->SetParent(nullptr, true);
    tf->SetLocalScale({1, 1, 1});
    if (Type == EnemyType::Boss) LoadSkin();
    bool screen169 = gp && gp->Screen169;
    LocaleScaleByScreen = screen169 ? eng::Vec3{1, 1, 1} : eng::Vec3{0.9f, 0.9f, 1};
    bool heroLeft = gp && gp->GroundPlayer && gp->GroundPlayer->Direction == GroundDirection::Left;
    // The enemy is mirrored unless the hero stands on a Left ground. Off the Screen169 layout, for
    // example, x is 0.9 with the hero on the left and -0.9 otherwise.
    tf->SetLocalScale(
        {heroLeft ? LocaleScaleByScreen.x : -LocaleScaleByScreen.x, LocaleScaleByScreen.y, 1});
    if (gp && gp->GroundEnemy) tf->SetParent(&gp->GroundEnemy->transform(), true);
}

void EnemyController::OnLife() {
    GamePlayController* gp = Gp();
    // Has to run before JumpToTarget, because it kills every tween on the transform and would
    // cancel the entry jump.
    RefeshState();
    RunScreens::Get().EffectTextEnemy(gp && gp->Bosslife);
    RunScreens::Get().FillHpEnemy(Hp);
    if (gp) gp->mySequence.Kill();
    if (gp && gp->GroundEnemy && gp->GroundEnemy->JumpCenter)
        JumpToTarget(gp->GroundEnemy->JumpCenter->position(), 0.8f, -1080);
}

// Spin and jump run side by side for the same time, and the jump's completion handles the landing.
// OnLife passes -1080, three full turns, so the body lands at the angle it left with.
void EnemyController::JumpToTarget(eng::Vec3 target, float timeJump, int angle) {
    eng::Transform& me = transform();
    eng::tween::RotateLocal(me, float(angle), timeJump).SetEase(Ease::Linear);
    eng::tween::Jump(me, target, 5, 1, timeJump).SetEase(Ease::Linear).OnComplete([this] {
        GamePlayController* gp = Gp();
        OnGroundState = EnemyState::Onground;
        SetupBegin();
        eng::Vec3 p = transform().position();
        if (gp && gp->EffectController)
            gp->EffectController->EventJumpEffect({p.x, p.y - 0.75f, p.z}, &transform());
        if (gp && gp->InputFilter && gp->InputFilter->Zoom && gp->SoundController)
            gp->SoundController->PlayAudioEnemy(gp->SoundController->Grounding);
        // Held by the enemy, not its transform: a hop pattern pauses the transform's tweens at
        // each hop, and one hopping within the first second would hold the timer off for good
        // (the enemy would never shoot back).
        DelayCountTimeSequence = eng::tween::NewSequence(this);
        // One second after landing the countdown starts through CountTime. If the endless screen
        // is open, mySequence is paused at once so that it does not run behind that screen.
        DelayCountTimeSequence.AppendInterval(1).AppendCallback([] {
            GamePlayController* g = Gp();
            if (!g) return;
            g->CountTime();
            if (RunScreens::Get().UiEnlessOpen()) g->mySequence.Pause();
        });
    });
}

// Opens the fight once the enemy has landed: the hero may shoot from here on, the gun learns which
// side holds it, and SelectAi starts the movement pattern.
void EnemyController::SetupBegin() {
    GamePlayController* gp = Gp();
    if (gp && gp->InputFilter) gp->InputFilter->CanShoot = true;
    CountAiJump = CountAiMove = 0;
    if (Gun) {
        Gun->gunOff = Type == EnemyType::Boss ? GunOff::Boss : GunOff::Enemy;
        Gun->LoadData(false);
    }
    SelectAi();
}

void EnemyController::TakeDamage(int hp) {
    if (DieState == EnemyState::Died) return;
    Hp -= hp;
    RunScreens::Get().FillHpEnemy(Hp);
    // A killing hit returns here, so the hit text, the pause and the Hit sound belong to hits the
    // enemy survives. With Hp 30, a hit of 10 leaves 20 and goes on; a following hit of 25 gives
    // -5 and calls Die.
    if (Hp <= 0) {
        Die();
        return;
    }
    RunScreens::Get().TextTakeDameAnimationEnemy();
    // A hit in mid-hop does not pause the tweens, which would leave the enemy hanging in the air.
    // Once takedDamp is set, further hits do not pause them again.
    if (TakeDamageState != EnemyState::takedDamp && JumpState != EnemyState::Jumping) {
        TakeDamageState = EnemyState::takedDamp;
        eng::tween::Pause(&transform());
    }
    GamePlayController* gp = Gp();
    if (gp && gp->SoundController) gp->SoundController->PlayEffect(gp->SoundController->Hit);
}

void EnemyController::AnimationHeadShoot() {
    if (DieState == EnemyState::Died) {
        AnimTakeDamage = true;
        return;
    }
    // Set just below, this flag makes further headshots do nothing until RefeshState or Die clears
    // it.
    if (AnimTakeDamage) return;
    AnimTakeDamage = true;
    eng::tween::Pause(&transform());
    GamePlayController* gp = Gp();
    if (!gp || !gp->Bosslife) {
        // Passing the whole remaining Hp brings it to exactly 0, so a headshot kills any enemy
        // outside a boss fight. A boss is thrown to JumpRight instead, and this method takes no Hp
        // from it.
        TakeDamage(Hp);
        return;
    }
    if (!gp->GroundEnemy || !gp->GroundEnemy->JumpRight) return;
    eng::Transform& me = transform();
    eng::tween::RotateLocal(me, -720, 0.55f).SetEase(Ease::Linear);
    eng::tween::Jump(me, gp->GroundEnemy->JumpRight->position(), 5, 1, 0.55f)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            GamePlayController* g = Gp();
            if (!g) return;
            if (g->SoundController)
                g->SoundController->PlayGroundEffect(g->SoundController->Grounding);
            eng::Vec3 p = transform().position();
            if (g->EffectController)
                g->EffectController->EventJumpEffect({p.x, p.y - 0.75f, p.z}, &transform());
        });
}

void EnemyController::Die() {
    if (DieState == EnemyState::Died) return;
    GamePlayController* gp = Gp();
    // Set before the death animation starts. Coin::Arrive checks for EndGame and then skips the
    // step that would carry play on after the tenth coin.
    if (gp && !Endless() && gp->Bosslife) gp->GameState = GameState::EndGame;
    DieState = EnemyState::Died;
    eng::tween::Pause(&transform());
    // The movement pattern must be gone before AnimationDie starts its own tweens on the same
    // transform, or both would drive the body.
    eng::tween::Kill(&transform());
    // The sequence belongs to the enemy and not to its transform, so the Kill above does not reach
    // it. Left alive, it could start the countdown for a dead enemy.
    DelayCountTimeSequence.Kill();
    AnimTakeDamage = false;
    if (Gun) {
        // An aiming turn begun by StartAttack may still be running, and its completion would fire
        // the gun.
        eng::tween::Pause(&Gun->transform());
        PosLocalGun = Gun->transform().localPosition();
    }
    if (gp) {
        gp->OnStart = false;
        gp->CountEnemy += 1;
    }
    // Gun and body are released separately, keeping their world placement, because each falls
    // along its own path and neither should follow the ground.
    if (Gun) Gun->transform().SetParent(nullptr, true);
    transform().SetParent(nullptr, true);
    AnimationDie();
    GunAnimationDie();
}

void EnemyController::AnimationDie() {
    GamePlayController* gp = Gp();
    if (gp && gp->SoundController)
        gp->SoundController->PlayAudioEnemy(gp->SoundController->EnemyDie);
    // The integer range leaves out its upper end, so this is 10 or 11. An enemy facing left falls
    // towards positive x, away from where it looks: from x 3 with 11 it lands at x 14.
    JumpRandom = float(eng::Random::Range(10, 12));
    eng::Vec3 p = transform().position();
    float side = FaceDirection == game::FaceDirection::Left ? 1.0f : -1.0f;
    targetJumpOnAnimationDie = {p.x + side * JumpRandom, p.y - 5, p.z};
    eng::Transform& me = transform();
    eng::tween::Rotate(me, -1080, 1).SetEase(Ease::Linear);
    eng::tween::Jump(me, targetJumpOnAnimationDie, 9, 1, 1)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // Scores and screens are updated while the enemy is still out of the pool. Its tweens
            // are then killed so that the next use starts without them, and the return to the pool
            // comes last.
            EventDie();
            eng::tween::Kill(&transform());
            ReturnToPool(gameObject());
        });
}

void EnemyController::GunAnimationDie() {
    gunJumpRandom = float(eng::Random::Range(8, 12));
    eng::Vec3 p = transform().position();
    float side = FaceDirection == game::FaceDirection::Left ? 1.0f : -1.0f;
    targetGunJumpOnAnimationDie = {p.x + side * gunJumpRandom, p.y - 10, p.z};
    // The falling gun moves to Gunold and both live references are cleared. A LoadGun during the
    // fall then cannot return this gun to the pool early, and StartAttack finds nothing to shoot
    // with.
    Gunold = Gun;
    Gun = nullptr;
    GunPrefab = nullptr;
    if (!Gunold) return;
    eng::Transform& gtf = Gunold->transform();
    eng::tween::Rotate(gtf, -1080, 1).SetEase(Ease::Linear);
    // The callback holds its own reference, so it returns the right gun even if Gunold has been
    // replaced by then.
    eng::Ref<GunController> falling = Gunold;
    eng::tween::Jump(gtf, targetGunJumpOnAnimationDie, 8, 1, 0.85f)
        .SetEase(Ease::Linear)
        .OnComplete([falling] {
            if (falling) ReturnToPool(falling->gameObject());
        });
}

// Settles a finished death in one of three ways. An endless boss opens the endless screen and
// raises CountBossEndLess, so the next boss goes from 60 to 90 Hp when the count goes from 2 to 3.
// A level boss brings victory. Any other enemy counts towards the kill mission, and the hero is
// detached from its ground.
void EnemyController::EventDie() {
    GamePlayController* gp = Gp();
    if (!gp) return;
    RunScreens& ui = RunScreens::Get();
    if (gp->Bosslife && Endless()) {
        ui.ShowUiEnless();
        gp->CountEnemy = 0;
        gp->CountBossEndLess += 1;
        gp->Bosslife = false;
        ui.SetBossLife(false);
        ui.EffectTextCreep(false);
    } else if (gp->Bosslife) {
        ui.EventUiVictory();
        gp->KillBossMission += 1;
    } else {
        if (gp->PlayerController) gp->PlayerController->transform().SetParent(nullptr, true);
        ui.EffectTextCreep(false);
        gp->KillEnemyMission += 1;
    }
}

void EnemyController::Attack() {
    if (DieState == EnemyState::Died) return;
    // The first order given in mid-hop is just recorded in AttackState. A later call finds it
    // already set and goes straight to StartAttack, without looking at JumpState.
    if (AttackState != EnemyState::Attack) {
        AttackState = EnemyState::Attack;
        if (JumpState == EnemyState::Jumping) return;
    }
    StartAttack();
}

// Stops the movement pattern for good, straightens the body, turns the gun towards the hero's gun
// in 0.1 seconds and fires when the turn ends. Without a gun on either side it returns after
// stopping the pattern.
void EnemyController::StartAttack() {
    eng::tween::Pause(&transform());
    eng::tween::Kill(&transform());
    CountAiJump = 0;
    // The gun hangs on the body, so a tilt left from a hop must go before the positions and barrel
    // direction are read.
    transform().SetLocalRotation(0);
    GamePlayController* gp = Gp();
    GunController* hero = gp && gp->PlayerController ? gp->PlayerController->Gun.get() : nullptr;
    if (!Gun || !hero) return;
    eng::Vec3 d = hero->transform().position() - Gun->transform().position();
    vectorToTarget = d;
    // Facing any way but right, both components are negated, which measures the angle from the
    // negative x axis. For d = (-4, 3) that is atan2(-3, 4), about -37 degrees, where the
    // right-facing formula would give about 143.
    angle = FaceDirection == game::FaceDirection::Right ? std::atan2(d.y, d.x) * kRadToDeg
                                                        : std::atan2(-d.y, -d.x) * kRadToDeg;
    angle = BarrelAngle(angle);
    eng::Ref<GunController> gun = Gun;
    eng::tween::Rotate(Gun->transform(), angle, 0.1f).OnComplete([gun] {
        if (gun) gun->EventShoot();
    });
}

// The drawn barrel, not the rotation axis, must point at the hero's gun: under a mirror the
// angle of the formula turns the barrel the other way, so the candidate whose barrel looks more
// towards the target wins.
float EnemyController::BarrelAngle(float candidate) const {
    if (!Gun) return candidate;
    eng::Transform& gtf = Gun->transform();
    float before = gtf.rotation();
    eng::Vec2 want{vectorToTarget.x, vectorToTarget.y};
    // Turns the real gun to the angle and takes the dot product of its barrel direction with the
    // target vector: the larger the result, the better the barrel lines up.
    auto score = [&](float a) {
        gtf.SetRotation(a);
        eng::Vec2 b = Gun->BarrelDirection();
        return b.x * want.x + b.y * want.y;
    };
    float best = candidate, bestScore = score(candidate);
    // Tries the opposite, mirrored and mirrored opposite angles: for 30 these are 210, -30 and
    // 150. The small margin in the comparison keeps the earlier candidate on a near tie, so
    // rounding does not flip the choice.
    for (float a : {candidate + 180, -candidate, 180 - candidate}) {
        float sc = score(a);
        if (sc > bestScore + 1e-4f) best = a, bestScore = sc;
    }
    // The trials moved the gun itself, so its angle is put back and the aiming tween starts from
    // where the gun was.
    gtf.SetRotation(before);
    return best;
}

}  // namespace game
