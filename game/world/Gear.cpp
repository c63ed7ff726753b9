/*
 * Keeps a gear and its optional parts moving through chains of tweens, where each tween's
 * completion starts the next. OnStart first stops whatever still runs on the five transforms, then
 * starts the chains afresh. A chain that finds the object inactive at the end of a step simply
 * ends, so OnStart has to be called again to set it going.
 */
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/world/Hazards.h"

namespace game {

using eng::tween::Ease;
using eng::tween::RotateMode;

namespace {

constexpr float kTurn = 1080;
constexpr float kTurnTime = 10;
constexpr float kRock = 90;
constexpr float kRadianTurn = 360;
constexpr float kRadianTime = 5;
constexpr float kSlideTime = 1;

// Turns by an amount relative to the present angle at constant speed, so consecutive turns join
// without a jolt: 1080 degrees in 10 seconds is a steady 108 a second.
eng::tween::Tween Turn(eng::Transform& tf, float by, float seconds) {
    return eng::tween::RotateLocal(tf, by, seconds, RotateMode::Add).SetEase(Ease::Linear);
}

}  // namespace

// The parts' chains start once per ground start: restarting them at every turn's end, while the
// earlier chains run on, would pile up tweens without end and compound the rocking.
void Gear::OnStart() {
    eng::tween::Kill(&transform());
    for (eng::Transform* part :
         {BodyGear.get(), BodyGearRadian.get(), BodyGearRadian_1.get(), GearMove.get()})
        if (part) eng::tween::Kill(part);
    if (!gameObject().activeInHierarchy()) return;
    TurnOn();
    if (BodyGear) Rock(kRock);
    if (BodyGearRadian) SpinRadian();
    if (GearMove) Slide(true);
}

void Gear::TurnOn() {
    if (!gameObject().activeInHierarchy()) return;
    Turn(transform(), kTurn, kTurnTime).OnComplete([this] { TurnOn(); });
}

void Gear::Rock(float by) {
    if (!BodyGear || !gameObject().activeInHierarchy()) return;
    // The sign flips each time, so the part swings 90 degrees one way and then back to where it
    // began.
    Turn(*BodyGear, by, kTurnTime).OnComplete([this, by] { Rock(-by); });
}

void Gear::SpinRadian() {
    if (!BodyGearRadian || !gameObject().activeInHierarchy()) return;
    if (BodyGearRadian_1) Turn(*BodyGearRadian_1, kTurn, kTurnTime);
    Turn(*BodyGearRadian, kRadianTurn, kRadianTime).OnComplete([this] { SpinRadian(); });
}

void Gear::Slide(bool toFirst) {
    // Move1 and Move2 give only their local y, and each pass takes one second whatever the
    // distance. A missing end stops the sliding.
    eng::Transform* end = toFirst ? Move1.get() : Move2.get();
    if (!GearMove || !end || !gameObject().activeInHierarchy()) return;
    eng::tween::MoveLocalY(*GearMove, end->localPosition().y, kSlideTime)
        .SetEase(Ease::Linear)
        .OnComplete([this, toFirst] { Slide(!toFirst); });
}

}  // namespace game
