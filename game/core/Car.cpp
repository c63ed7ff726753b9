/*
 * Drives a car back and forth along the waypoints of the enemy's ground, with a bouncing body,
 * turning wheels and engine sound. OnStart clears old tweens and starts three chains that renew
 * themselves: the bounce, the drive and the wheel turns. Body tweens and delayed calls share the
 * car's transform as target, so one Kill or Pause reaches them together. StopAllTween freezes the
 * car until the next OnStart.
 */
#include "game/core/Car.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/GamePlayController.h"
#include "game/core/Ground.h"
#include "game/core/SoundController.h"

namespace game {

using eng::tween::Ease;
using eng::tween::RotateMode;

namespace {

// The car-start clip's length (tools/sfxgen.cpp, "car_engine"): the driving sound takes over
// when it has played out.
constexpr float kEngineClipSeconds = 1.2f;
constexpr float kBounce = 0.01f;
constexpr float kBounceTime = 0.15f;
constexpr float kWheelTurn = 1080;
constexpr float kPauseAtWaypoint = 0.25f;

Ground* EnemyGround() {
    GamePlayController* gp = GamePlayController::Instance;
    return gp ? gp->GroundEnemy.get() : nullptr;
}

SoundController* Sound() {
    GamePlayController* gp = GamePlayController::Instance;
    return gp ? gp->SoundController.get() : nullptr;
}

}  // namespace

// What the last volley paused is dropped, so a pooled ground's car holds no stale tweens.
void Car::OnStart() {
    eng::tween::Kill(&transform());
    for (auto& wheel : Listwheel)
        if (wheel) eng::tween::Kill(wheel.get());
    CountAiMove = 0;
    CannotMove = false;
    Ground* ground = EnemyGround();
    // Despite its name, Speed is the seconds one leg takes, so a larger value is slower. A value
    // taken from the ground is kept for later starts.
    if (Speed == 0 && ground) Speed = ground->timeMOve;
    // A volley can freeze the bounce mid-way: the car's own size is the one it started with.
    if (!scaleTaken_) Scale = transform().localScale().x;
    scaleTaken_ = true;
    transform().SetLocalScale({Scale, Scale, 1});
    if (SoundController* sound = Sound()) sound->PlayAudioCarStart();
    Bounce();
    StartAction();
    eng::tween::DelayedCall(
        kEngineClipSeconds,
        [this] {
            if (SoundController* sound = Sound(); sound && !CannotMove) sound->PlayAudioCar();
        },
        true)
        .SetTarget(&transform());
}

void Car::Bounce() {
    if (!gameObject().activeInHierarchy()) return;
    eng::tween::Scale(transform(), Scale + kBounce, kBounceTime).OnComplete([this] {
        eng::tween::Scale(transform(), Scale, kBounceTime).OnComplete([this] { Bounce(); });
    });
}

void Car::StartAction() {
    Ground* ground = EnemyGround();
    // The test on Speed also protects the division below.
    if (CannotMove || !ground || ground->ListPosAiMove.empty() || Speed <= 0) return;
    bool groundRight = ground->Direction == GroundDirection::Right;
    // Positive when Left equals groundRight, negative otherwise. The next line reverses it for
    // legs to waypoints other than the first, so with two waypoints the wheels change direction on
    // each leg.
    float a = (!Left && !groundRight) || (Left && groundRight) ? kWheelTurn : -kWheelTurn;
    Rag = CountAiMove == 0 ? a : -a;
    // One 1080 degree turn takes 3 / Speed seconds: a leg of 2 seconds gives 1.5.
    TurnWheels(3 / Speed);
    if (CountAiMove >= int(ground->ListPosAiMove.size())) CountAiMove = 0;
    eng::Transform* way = ground->ListPosAiMove[size_t(CountAiMove)].get();
    if (!way) return;
    eng::tween::MoveX(transform(), way->position().x, Speed)
        .SetEase(Ease::Linear)
        .OnComplete([this, ground] {
            for (auto& wheel : Listwheel)
                if (wheel) eng::tween::Pause(wheel.get());
            CountAiMove += 1;
            // With two waypoints the index runs 0, 1, 0. The ground is looked up again when the
            // next leg starts.
            if (CountAiMove >= int(ground->ListPosAiMove.size())) CountAiMove = 0;
            eng::tween::DelayedCall(
                kPauseAtWaypoint, [this] { StartAction(); }, true)
                .SetTarget(&transform());
        });
}

// The first wheel's turn restarts all of them, so they keep turning together.
void Car::TurnWheels(float seconds) {
    for (size_t i = 0; i < Listwheel.size(); ++i) {
        if (!Listwheel[i]) continue;
        eng::Transform& wheel = *Listwheel[i];
        eng::tween::Kill(&wheel);
        auto turn =
            eng::tween::RotateLocal(wheel, Rag, seconds, RotateMode::Add).SetEase(Ease::Linear);
        // One wheel carries the callback; if each did, every finish would cut the other wheels'
        // turns short.
        if (i == 0)
            turn.OnComplete([this, seconds] {
                if (!CannotMove) TurnWheels(seconds);
            });
    }
}

void Car::StopAllTween() {
    // Set before pausing, so a callback that still runs starts no new leg, wheel turn or driving
    // sound. Pausing instead of killing holds the car in its current pose.
    CannotMove = true;
    eng::tween::Pause(&transform());
    for (auto& wheel : Listwheel)
        if (wheel) eng::tween::Pause(wheel.get());
    if (SoundController* sound = Sound()) sound->PauseCarAudio();
}

}  // namespace game
