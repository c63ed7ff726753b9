/*
 * Moves the background scenery: cloud bands, a body flying to random targets, the sun or moon, a
 * balloon and a fan. Each motion is a tween whose completion starts the next, and apart from the
 * clouds each also keeps the tween's handle, so that Update can start again when it is no longer
 * active. The sky, balloon and fan start on enable and stop on disable, whereas CloudLoop waits
 * for a call to OnStart. Water only hands its copy back to the pool.
 */
#include "game/world/Scenery.h"

#include <cmath>

#include "engine/assets/FieldBinding.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/world/SmartPool.h"
#include "game/world/WorldRegistration.h"

namespace game {

using eng::tween::Ease;
using eng::tween::RotateMode;

namespace {

// A band's panels are a screen wide plus an overlap, so no seam shows between them.
constexpr float kPanel = 1088;
constexpr float kBehindAlpha = 0.15f;
constexpr float kFadeTime = 0.2f;
constexpr float kBolideTurnTime = 0.1f;
constexpr float kFanTurnTime = 5;
// The fan's end angles: one turn counter-clockwise, or one, two or four clockwise.
constexpr float kFanEnds[] = {360, -360, -720, -1440};

}  // namespace

void CloudLoop::OnStart() {
    cycles_ = 0;
    // The cycle's tween is owned by the game object, so this stops an earlier cycle before the
    // panels are laid out again.
    eng::tween::Kill(&gameObject());
    float x = 0;
    // Three panels land at 0, 1088 and 2176. An unset panel is skipped and takes up no place in
    // the row.
    for (eng::RectTransform* panel : {Tf1.get(), Tf2.get(), Tf3.get()}) {
        if (!panel) continue;
        eng::tween::Kill(panel);
        panel->anchoredPosition.x = x;
        x += kPanel;
    }
    Cycle();
}

// One tween moves the three panels together, so the panel that reached the end is moved to the
// back only once all three have arrived.
void CloudLoop::Cycle() {
    // Positions are worked out from these starting points plus the distance moved so far, so
    // errors do not add up from frame to frame.
    for (int i = 0; i < 3; ++i)
        if (eng::RectTransform* panel = Panel(i)) from_[i] = panel->anchoredPosition.x;
    eng::tween::Value(
        0, -kPanel, TimeMove,
        [this](float moved) {
            for (int i = 0; i < 3; ++i)
                if (eng::RectTransform* panel = Panel(i))
                    panel->anchoredPosition.x = from_[i] + moved;
        },
        &gameObject())
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // After the first cycle the panels stand at -1088, 0 and 1088, and the first one goes
            // to 2176, behind the other two. The half unit of slack lets a panel count as arrived
            // despite float rounding.
            for (int i = 0; i < 3; ++i)
                if (eng::RectTransform* panel = Panel(i);
                    panel && panel->anchoredPosition.x <= -kPanel + 0.5f)
                    panel->anchoredPosition.x = 2 * kPanel;
            cycles_ += 1;
            // After three cycles each panel is back at its starting place, and only then may the
            // loop rest while the HUD is hidden. Nothing here wakes it again; that takes another
            // OnStart.
            if (cycles_ % 3 == 0 && !HudShown()) return;
            Cycle();
        });
}

eng::RectTransform* CloudLoop::Panel(int i) const {
    return i == 0 ? Tf1.get() : i == 1 ? Tf2.get() : Tf3.get();
}

bool CloudLoop::HudShown() const {
    const eng::Canvas* canvas = gameObject().GetComponentInParent<eng::Canvas>();
    // Outside a canvas, the object's own active state decides.
    return canvas ? canvas->IsShown() : gameObject().activeInHierarchy();
}

void CloudLoop::ChangerAlpha(float alpha) {
    // A band marked behine is drawn fainter: an alpha of 1 becomes 0.85.
    float a = behine ? alpha - kBehindAlpha : alpha;
    for (eng::Image* image : {Clowd1.get(), Clowd2.get(), Clowd3.get()})
        if (image) eng::tween::ColorTo(*image, {1, 1, 1, a}, kFadeTime);
}

void Bolide::Start() {
    tf = &transform();
    // The world position at start is where each completed flight returns to.
    PosBegin = tf->position();
    Fly();
}

void Bolide::Fly() {
    if (PosMove.empty() || !tf) return;
    // The upper bound must be exclusive, or the index could run one past the list.
    eng::Transform* target = PosMove[size_t(eng::Random::Range(0, int(PosMove.size())))].get();
    if (!target) return;
    eng::Vec3 d = target->localPosition() - tf->localPosition();
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The angle is measured from the x axis: an offset of (3, 4) has length 5 and gives about 53
    // degrees. The test avoids dividing by zero when the body already stands on its target.
    float angle = distance > 0 ? std::acos(d.x / distance) * eng::kRad2Deg : 0;
    eng::tween::RotateLocal(*tf, angle, kBolideTurnTime);
    flight_ = eng::tween::Move(*tf, target->position(), timeMove)
                  .SetEase(Ease::Linear)
                  .OnComplete([this] {
                      // The body goes back before Fly runs, because Fly works out the next angle
                      // from the present position.
                      tf->SetPosition(PosBegin);
                      Fly();
                  });
}

void Bolide::Update(float) {
    // Also tries again after Fly has drawn an unset target and returned without starting a tween.
    if (tf && !flight_.IsActive()) Fly();
}

void SkyController::OnEnable() {
    MoveCount = 0;
    OnStart();
}

void SkyController::OnDisable() {
    for (eng::Transform* body : {Sun.get(), Moon.get()})
        if (body) eng::tween::Kill(body);
}

void SkyController::OnStart() {
    // If the one drawn is unset, the other is hidden as well and body_ stays null, which keeps
    // Update idle.
    eng::Transform* body = eng::Random::Range(0, 2) == 0 ? Sun.get() : Moon.get();
    if (Sun) Sun->gameObject().SetActive(body == Sun.get());
    if (Moon) Moon->gameObject().SetActive(body == Moon.get());
    body_ = body;
    if (!body) return;
    // The jump to the first point happens only at the start of the path; with MoveCount further
    // on, the body continues from where it is.
    if (MoveCount == 0 && !ListPosMove.empty() && ListPosMove[0])
        body->SetPosition(ListPosMove[0]->position());
    Leg(*body);
}

void SkyController::Update(float) {
    // Once MoveCount reaches the list's size the path is done, and the body stays at the last
    // point until the next enable.
    if (body_ && !leg_.IsActive() && MoveCount < int(ListPosMove.size())) Leg(*body_);
}

void SkyController::Leg(eng::Transform& body) {
    if (MoveCount >= int(ListPosMove.size())) return;
    eng::Transform* to = ListPosMove[size_t(MoveCount)].get();
    // Counted before the null test, so an unset point is passed over and the recursion still
    // reaches the end of the list.
    MoveCount += 1;
    if (!to) return Leg(body);
    leg_ = eng::tween::Move(body, to->position(), timeMove)
               .SetEase(Ease::Linear)
               .OnComplete([this, &body] { Leg(body); });
}

void AirBallonEffect::OnEnable() {
    OnPooling();
}
void AirBallonEffect::OnDisable() {
    // Stop is set before the tween is killed, so neither Bob nor Update begins another leg while
    // disabled.
    Stop = true;
    eng::tween::Kill(&transform());
}

void AirBallonEffect::OnPooling() {
    Stop = false;
    eng::tween::Kill(&transform());
    Bob(Distance);
}

void AirBallonEffect::Update(float) {
    if (!Stop && !bob_.IsActive()) Leg(to_);
}

void AirBallonEffect::Bob(float by) {
    if (Stop) return;
    // The next leg is the opposite of this one: from y 10 with a Distance of 2 the balloon goes to
    // 12, then back to 10, and so on.
    next_ = -by;
    Leg(transform().localPosition().y + by);
}

// A leg cut short is taken up again towards where it was going.
void AirBallonEffect::Leg(float to) {
    to_ = to;
    bob_ =
        eng::tween::MoveLocalY(transform(), to, TimeMove).SetEase(Ease::Linear).OnComplete([this] {
            Bob(next_);
        });
}

void Fan::OnEnable() {
    OnPooling();
}
void Fan::OnDisable() {
    Stop = true;
    eng::tween::Kill(&transform());
    if (FanShdow) eng::tween::Kill(FanShdow.get());
}

void Fan::OnPooling() {
    Stop = false;
    eng::tween::Kill(&transform());
    Turn();
}

void Fan::Turn() {
    if (Stop) return;
    // Each end is a whole number of turns, so the fan finishes at the same orientation whichever
    // is drawn. The time is fixed, so -1440 spins four times as fast as -360. The shadow gets the
    // same end and time to stay in step.
    float end = kFanEnds[eng::Random::Range(0, 4)];
    if (FanShdow) eng::tween::RotateLocal(*FanShdow, end, kFanTurnTime, RotateMode::Beyond360);
    turn_ = eng::tween::RotateLocal(transform(), end, kFanTurnTime, RotateMode::Beyond360)
                .OnComplete([this] { Turn(); });
}

void Fan::Update(float) {
    if (!Stop && !turn_.IsActive()) Turn();
}

void Water::SpawWater() {}

void Water::DespawWater() {
    // Does nothing when there is no copy or no pool.
    if (waterSpaw && SmartPool::Instance()) SmartPool::Instance()->Despawn(waterSpaw.get());
}

// Only the fields listed here are bound by name; the timeMove of Bolide and of SkyController is
// not among them.
void RegisterSceneryComponents() {
    eng::RegisterComponent<CloudLoop>("CloudLoop")
        .Field("Tf1", &CloudLoop::Tf1)
        .Field("Tf2", &CloudLoop::Tf2)
        .Field("Tf3", &CloudLoop::Tf3)
        .Field("Clowd1", &CloudLoop::Clowd1)
        .Field("Clowd2", &CloudLoop::Clowd2)
        .Field("Clowd3", &CloudLoop::Clowd3)
        .Field("TimeMove", &CloudLoop::TimeMove)
        .Field("behine", &CloudLoop::behine);
    eng::RegisterComponent<Bolide>("Bolide").Field("PosMove", &Bolide::PosMove);
    eng::RegisterComponent<SkyController>("SkyController")
        .Field("Sun", &SkyController::Sun)
        .Field("Moon", &SkyController::Moon)
        .Field("ListPosMove", &SkyController::ListPosMove);
    eng::RegisterComponent<AirBallonEffect>("AirBallonEffect")
        .Field("Distance", &AirBallonEffect::Distance)
        .Field("TimeMove", &AirBallonEffect::TimeMove)
        .Field("Stop", &AirBallonEffect::Stop);
    eng::RegisterComponent<Fan>("Fan").Field("FanShdow", &Fan::FanShdow).Field("Stop", &Fan::Stop);
    eng::RegisterComponent<Water>("Water")
        .Field("PostSpaw", &Water::PostSpaw)
        .Field("Scale", &Water::Scale)
        .Field("Ui", &Water::Ui)
        .Field("Wating", &Water::Wating)
        .Field("waterSpaw", &Water::waterSpaw);
}

}  // namespace game
