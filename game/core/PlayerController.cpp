/*
 * Takes the hero through a run. LoadSkillAndGun and LoadData set up his costume, gun and counters;
 * OnStart sends him to the current GroundPlayer by a jump whose end calls Land, which counts the
 * ground and calls the gun's OnStart. Shoot hands the volley to the gun. TakeDamage answers the
 * enemy's bullets: a spent protection leads through CheckHp back to OnStart, while an unprotected
 * hit leads to Die, after which Revival can call OnStart again. ĐieState and the game's GameState
 * decide whether a hit counts.
 */
#include "game/core/PlayerController.h"
#include "game/core/RunScreens.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/object/Random.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/EnemyController.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/GunController.h"
#include "game/core/InputFilter.h"
#include "game/core/SoundController.h"
#include "game/data/DataManager.h"
#include "game/data/StoredIndex.h"
#include "game/platform/FirebaseLog.h"
#include "game/world/EffectController.h"
#include "game/world/SmartPool.h"

namespace game {

namespace {

using eng::tween::Ease;

// A missing enemy counts as not facing left, so callers fall back to their right-facing choice.
bool EnemyFacesLeft(const eng::Ref<EnemyController>& enemy) {
    return enemy && enemy->FaceDirection == FaceDirection::Left;
}

eng::Vec3 AboveGround(const Ground& ground) {
    eng::Vec3 g = ground.transform().position();
    return {g.x, g.y + 4, -10};
}

eng::GameObject* Spawn(eng::GameObject* original, eng::Vec3 position) {
    if (SmartPool* pool = SmartPool::Instance()) return pool->Spawn(original, position, 0);
    return eng::Resources::Instantiate(original, position, 0);
}

// Without a pool the copy is only switched off, not destroyed.
void Return(eng::GameObject* copy) {
    if (SmartPool* pool = SmartPool::Instance())
        pool->Despawn(copy);
    else
        copy->SetActive(false);
}

}  // namespace

void PlayerController::Awake() {
    tf = &transform();
}

void PlayerController::LoadSkillAndGun() {
    ScaleFoolowScreen = Gp()->Screen169 ? eng::Vec3{1, 1, 1} : eng::Vec3{0.9f, 0.9f, 0};
    LoadSkin();
    TakeGun();
}

void PlayerController::LoadSkin() {
    auto& gp = *Gp();
    // A costume already worn goes back first: a second load must not dress the hero twice.
    if (Skin) Return(Skin.get());
    // Cleared before the early returns below, so a failed load cannot leave a reference to a copy
    // that was already given back.
    Skin = nullptr;
    // A stored costume outside the list plays as the default one; the record keeps its value.
    size_t index = size_t(gp.DataManager->Data().CurrentPlayer);
    // A negative stored value becomes a huge size_t, so this one comparison catches both ends of
    // the range.
    if (index >= gp.NameSpriteHero.size()) {
        size_t fallback = size_t(gp.DataManager->PlayerData->PlayerDataDefault.CurrentPlayer);
        eng::Log::Warn("hero: the saved costume " +
                       std::to_string(int(gp.DataManager->Data().CurrentPlayer)) +
                       " is not one of the costumes; wearing the default one");
        index = fallback;
    }
    // The default index needs its own check: with an empty name list it is out of range too.
    if (index >= gp.NameSpriteHero.size()) {
        eng::Log::Error("hero: no costume name for index " + std::to_string(index));
        return;
    }
    eng::GameObject* look = eng::Resources::TryLoad("Player/" + gp.NameSpriteHero[index]);
    if (!look) {
        eng::Log::Error("hero: no costume \"Player/" + gp.NameSpriteHero[index] + "\"");
        return;
    }
    PosLocalSkin = look->transform().position();
    eng::GameObject* copy = Spawn(look, tf->position());
    copy->transform().SetParent(tf.get(), false);
    // Set after parenting, so the template's position is taken as an offset from the hero.
    copy->transform().SetLocalPosition(PosLocalSkin);
    Skin = copy;
}

void PlayerController::TakeGun() {
    auto& gp = *Gp();
    if (GunPrefab) Return(GunPrefab.get());
    GunPrefab = nullptr;
    // Gun points into the copy just given back, so it must go together with GunPrefab.
    Gun = nullptr;
    GunType wanted = gp.DataManager->Data().CurrentGun;
    GunController* model = gp.GunModel(wanted);
    if (!model) {
        // A stored gun outside the list plays as the default one; the record keeps its value.
        eng::Log::Warn("hero: the saved gun " + std::to_string(int(wanted)) +
                       " is not one of the guns; carrying the default one");
        model = gp.GunModel(gp.DataManager->PlayerData->PlayerDataDefault.CurrentGun);
    }
    // With no default model either, the hero carries no gun; the other methods test Gun before
    // using it.
    if (!model) return;
    PosLocalGun = model->transform().position();
    ScaleLocalGun = model->transform().localScale();
    eng::GameObject* copy = Spawn(&model->gameObject(), PosLocalGun);
    copy->transform().SetParent(tf.get(), false);
    copy->transform().SetLocalScale(ScaleLocalGun);
    Gun = copy->GetComponent<GunController>();
    GunPrefab = copy;
    if (!Gun) return;
    Gun->gunOff = GunOff::Player;
    if (Gun->Lr) Gun->Lr->SetEnabled(false);
    // The gun's own LocalPos decides where it sits on the hero; PosLocalGun only served as the
    // spawn position.
    copy->transform().SetLocalPosition(Gun->LocalPos);
    Gun->LoadData(true);
}

void PlayerController::LoadData() {
    auto& gp = *Gp();
    if (gp.GameMode == GameMode::Level) {
        const auto& table = gp.DataManager->PlayerData->DataDefault.Hp;
        // The row is used as an index only when the table has rows; an empty table gives 0 Hp.
        IndexDefault = int(RowOfNumber(gp.DataManager->Data().Level, table.size()));
        Hp = table.empty() ? 0 : table[size_t(IndexDefault)].Hp;
    } else {
        Hp = 0;
    }
    CountPeotect = 0;
    RunScreens::Get().SetTotalHpPlayer(Hp);
}

void PlayerController::Shoot() {
    // A volley starts only from the None state, so a call while the gun is in another state
    // changes nothing.
    if (!Gun || Gun->State != ShootState::None) return;
    auto& gp = *Gp();
    if (gp.GroundEnemy) gp.GroundEnemy->DeactiveBoxColider(true);
    gp.RefeshPlayer = true;
    if (gp.InputFilter) gp.InputFilter->CanShoot = false;
    if (gp.BoxCheckOutLeft) gp.BoxCheckOutLeft->SetActive(false);
    if (gp.BoxCheckOutRight) gp.BoxCheckOutRight->SetActive(false);
    // Both walls were just switched off, so exactly one side is on for the volley: the right one
    // for an enemy facing left, otherwise the left one.
    eng::Ref<eng::GameObject> farWall =
        EnemyFacesLeft(Enemy) ? gp.BoxCheckOutRight : gp.BoxCheckOutLeft;
    if (farWall) farWall->SetActive(true);
    // MapGun::Shoot refuses a negative index, so a turret has no bullet to fire until this counter
    // has been raised.
    gp.CountBulletMap = -1;
    gp.TotalBullet = 0;
    gp.mySequence.Kill();
    if (Enemy) Enemy->DelayCountTimeSequence.Kill();
    // Comes last, so the volley starts with the counters reset and the pending sequences stopped.
    Gun->EventShoot();
}

void PlayerController::OnStart(bool moveGround) {
    auto& gp = *Gp();
    gp.RanomColor();
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (Gun) Gun->ResetBulletAi();
    CountBullet = 0;
    // A gun still firing would have the hero leave in the middle of its volley: the jump waits
    // for the next call, made once the volley is over.
    if (Gun && Gun->State == ShootState::Shooting) return;
    if (!gp.GroundPlayer) return;
    WayJumpState = PlayerState::None;
    TakedDampState = PlayerState::None;
    RunScreens::Get().BulletMissDisable();
    // A negative x scale mirrors the hero on a left-hand ground; the size itself comes from
    // ScaleFoolowScreen.
    float x = gp.GroundPlayer->Direction == GroundDirection::Left ? -ScaleFoolowScreen.x
                                                                  : ScaleFoolowScreen.x;
    tf->SetLocalScale({x, ScaleFoolowScreen.y, 1});
    eng::Vec3 target = gp.GroundPlayer->PostPlayerCenter
                           ? gp.GroundPlayer->PostPlayerCenter->position()
                           : gp.GroundPlayer->transform().position();
    // -1080 degrees is three whole turns, so the spin ends upright when the 0.8 s jump lands.
    JumpToTarget(target, 0.8f, -1080, moveGround);
}

void PlayerController::RefeshState() {
    WayJumpState = PlayerState::None;
    TakedDampState = PlayerState::None;
}

// Spin and jump share timeJump and a linear ease, so they end together. Land hangs on the jump
// alone, and moveGround is passed through to it.
void PlayerController::JumpToTarget(eng::Vec3 target, float timeJump, float angle,
                                    bool moveGround) {
    eng::tween::RotateLocal(*tf, angle, timeJump).SetEase(Ease::Linear);
    eng::tween::Jump(*tf, target, 6.5f, 1, timeJump)
        .SetEase(Ease::Linear)
        .OnComplete([this, moveGround] { Land(moveGround); });
}

void PlayerController::Land(bool moveGround) {
    auto& gp = *Gp();
    // Whole turns leave the hero upright; starting the next spin from zero keeps it a spin.
    tf->SetLocalRotation(0);
    gp.MaxBullet = 7;
    RunScreens::Get().BulletPolling();
    // Raised before SaveGroundMission below, so the saved count includes this ground.
    gp.GroundMission += 1;
    eng::Vec3 feet = tf->position();
    if (gp.EffectController)
        gp.EffectController->EventJumpEffect({feet.x, feet.y - 0.75f, feet.z}, tf.get());
    if (gp.CameraTf)
        eng::tween::ShakeRotation(*gp.CameraTf, 0.3f, 0.1f, 5, 90, true).SetEase(Ease::Linear);
    if (Gun) Gun->OnStart();
    // From here the hero is a child of the ground and moves with it, which matters when
    // MoveListGround shifts the grounds.
    if (gp.GroundPlayer) tf->SetParent(&gp.GroundPlayer->transform(), true);
    if (gp.DataManager) gp.DataManager->SaveGroundMission();
    gp.TotalJumpOngroundInfo += 1;
    if (gp.SoundController) gp.SoundController->PlayGroundEffect(gp.SoundController->Grounding);
    // Runs after the hero has been parented to the new ground, so he no longer hangs on the one he
    // left.
    gp.DestroyGroundPlayerOld();
    if (moveGround) gp.MoveListGround();
}

// The damage amount is ignored: without protection a single bullet kills. With protection, only
// the hit that brings CountBullet up to the enemy's volley size costs one. For a volley of 3, hits
// one and two return early and the third lowers CountPeotect and calls CheckHp.
void PlayerController::TakeDamage(int) {
    // A bullet still in flight when the run was left hits nobody.
    if (ĐieState == PlayerState::Died || Gp()->GameState != GameState::Running) return;
    CountBullet += 1;
    if (CountPeotect <= 0) {
        Hp = 0;
        RunScreens::Get().FillHpPlayer(0);
        Die();
        return;
    }
    int volley = Enemy && Enemy->Gun ? Enemy->Gun->TotalBullet : 1;
    if (CountBullet != volley || TakedDampState == PlayerState::takedDamp) return;
    // Keeps one volley from costing two protections; OnStart and RefeshState clear it.
    TakedDampState = PlayerState::takedDamp;
    CountPeotect -= 1;
    RunScreens::Get().SetTripleHeadShoot(false);
    Gp()->CheckTripleHeadShoot();
    RunScreens::Get().EventProtectEndless();
    CheckHp();
}

void PlayerController::CheckHp() {
    auto& gp = *Gp();
    eng::tween::Pause(tf.get());
    if (gp.SoundController) gp.SoundController->PlayAudioDie(gp.SoundController->Hit);
    gp.RefestGroundPlayer();
    // With a ground set, the camera widens to 16 in 0.3 s, then moves over the ground while
    // narrowing to 9.6 in 0.5 s. The hero's new jump therefore starts after 0.8 s.
    eng::tween::Sequence camera = eng::tween::NewSequence(this).Append(
        eng::tween::OrthoSize(*gp.Cam, 16, 0.3f).SetEase(Ease::Linear));
    if (gp.GroundPlayer)
        camera.Append(eng::tween::Move(*gp.CameraTf, AboveGround(*gp.GroundPlayer), 0.5f)
                          .SetEase(Ease::Linear));
    camera.Join(eng::tween::OrthoSize(*gp.Cam, 9.6f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([this] {
            Gp()->RefeshPlayer = false;
            OnStart(true);
        });
}

void PlayerController::ZoomCamera(float f) {
    if (Gp()->Cam) Gp()->Cam->orthographicSize = f;
}

void PlayerController::Die() {
    if (ĐieState == PlayerState::Died) return;
    auto& gp = *Gp();
    if (gp.FirebaseLog) gp.FirebaseLog->EventPlayerDie();
    ĐieState = PlayerState::Died;
    if (gp.SoundController) gp.SoundController->PlayAudioDie(gp.SoundController->EnemyDie);
    // From now on TakeDamage and InputFilter::TouchInput turn away further bullets and taps.
    gp.GameState = GameState::EndGame;
    int r = eng::Random::Range(10, 12);
    eng::Vec3 p = tf->position();
    // Throws the hero away from the enemy: towards smaller x when the enemy faces left, otherwise
    // towards larger x, ending 5 units lower.
    posJumpOnDie = {EnemyFacesLeft(Enemy) ? p.x - float(r) : p.x + float(r), p.y - 5, p.z};
    eng::tween::RotateLocal(*tf, -1080, 2);
    float height = float(eng::Random::Range(8, 10));
    eng::tween::Jump(*tf, posJumpOnDie, height, 1, 0.75f).SetEase(Ease::Linear).OnComplete([this] {
        RunScreens::Get().EventUiDefailt();
        // Hidden before StandUp, so the snap back to upright is not seen.
        gameObject().SetActive(false);
        StandUp();
        tf->SetParent(nullptr, true);
    });
}

// Also drops any protection left, so the next life starts without it.
void PlayerController::StandUp() {
    tf->SetLocalRotation(0);
    if (Gun) Gun->transform().SetLocalRotation(0);
    ĐieState = WayJumpState = TakedDampState = PlayerState::None;
    CountPeotect = 0;
}

// Does nothing unless a death is under way. Killing the tweens means the callback in Die is not
// relied on, so hiding and standing up are done here.
void PlayerController::LeaveRun() {
    if (ĐieState != PlayerState::Died) return;
    // Left in the middle of his fall: there is no death left to finish, and the next run must
    // not start with a dead hero.
    eng::tween::Kill(tf.get());
    gameObject().SetActive(false);
    StandUp();
}

void PlayerController::Revival() {
    auto& gp = *Gp();
    if (gp.FirebaseLog) gp.FirebaseLog->EventPlayerRevival();
    if (gp.SoundController) gp.SoundController->SoundHomeVolum(0, 0.25f);
    gp.GameState = GameState::Running;
    // Sets Hp again and clears CountPeotect, so protection does not survive a revival.
    LoadData();
    gp.MaxBullet = 7;
    RunScreens::Get().BulletPolling();
    gp.RefestGroundPlayer();
    if (gp.GroundPlayer) {
        PosRevival = AboveGround(*gp.GroundPlayer);
        if (gp.CameraTf) gp.CameraTf->SetPosition(PosRevival);
    }
    // The hero comes in from the side away from the enemy. With the ground at (20, 3), PosRevival
    // is (20, 7, -10); an enemy facing left puts him at x 10, y 7, and OnStart makes him jump from
    // there.
    float x = EnemyFacesLeft(Enemy) ? PosRevival.x - 10 : PosRevival.x + 10;
    tf->SetPosition({x, PosRevival.y, -10});
    gameObject().SetActive(true);
    gp.RefeshPlayer = false;
    OnStart(true);
    RunScreens::Get().FillHpPlayerRevivalEndless();
}

}  // namespace game
