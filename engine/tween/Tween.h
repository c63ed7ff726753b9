#pragma once
// The tween API.
//
//   using namespace eng::tween;
//   Move(tf, p, 0.35f).SetEase(Ease::Linear).OnComplete([this] { X(); });
//   NewSequence().AppendInterval(1).AppendCallback([this] { Tick(); }).SetLoops(-1);
//   DelayedCall(3, [this] { Show(); }, /*ignoreTimeScale=*/true);
//   Kill(tf);  Pause(&gameObject());  Play(&gameObject());
//
// One mechanism drives everything: a tween animates a float, Vec2, Vec3 or Color through a getter
// and a setter, from the getter's value when it begins (after its delay) to an end value, over a
// duration with an ease (OutQuad unless set), then runs its completion. A shortcut for a new
// property is a call to To with the property's getter and setter and the object as target:
//
//   Tween FadeTo(SpriteRenderer& s, float alpha, float d) {
//       return To(&s, [&s] { return s.color.a; }, [&s](float a) { s.color.a = a; }, alpha, d);
//   }
//
// The target ties the tween to an object: when it is destroyed the tween dies silently (no
// callback runs), and Kill/Pause/Play address every tween of a target. Tweens keep running on
// inactive objects. Shortcuts for transforms are in TransformTweens.h.
#include <type_traits>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace eng::tween {

// Animates the value read by `getter` (float, Vec2, Vec3 or Color) to `end`, writing it through
// `setter`. Keep the getter and setter small (a pointer or two): such lambdas are stored inline.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(Target target, Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    return TweenSystem::Current().Create(
        std::move(target), [getter]() { return ValueTraits<T>::Pack(getter()); },
        [setter](const Value4& v) { setter(ValueTraits<T>::Unpack(v)); }, ValueTraits<T>::Pack(end),
        duration);
}

// Makes a tween start from `start` rather than from its getter (for builders of shortcuts).
void FixStart(Tween tween, Value4 start);
// Makes a Color tween travel through OKLCH instead of straight through RGB, so a change of hue
// never passes through grey or mud (the sky's colours, a night tint).
Tween KeepingHue(Tween colorTween);

// A float from `from` to `to`, handing every step's value to onStep (count-up texts, volumes).
// Give the target whose lifetime the callback depends on.
template <class OnStep>
Tween Value(float from, float to, float duration, OnStep onStep, Target target = {}) {
    Tween t = TweenSystem::Current().Create(
        std::move(target), nullptr, [onStep](const Value4& v) { onStep(v.v[0]); },
        ValueTraits<float>::Pack(to), duration);
    FixStart(t, ValueTraits<float>::Pack(from));
    return t;
}

// Runs `callback` after `seconds`; with ignoreTimeScale it also runs while the time scale is 0.
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

// An empty sequence to fill with Append, Join, Insert, intervals and callbacks.
Sequence NewSequence(Target target = {});

// Every top-level tween and sequence of a target; the count affected.
int Kill(const Target& target, bool complete = false);
int Pause(const Target& target);
int Play(const Target& target);
bool IsTweening(const Target& target);
void KillAll();

}  // namespace eng::tween
