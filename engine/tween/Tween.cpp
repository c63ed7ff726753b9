/*
 * Implements the free functions of the tween API as thin calls on the current TweenSystem. Those
 * that alter a single tween look up its slot by index and id first, so a handle that is no longer
 * live is ignored.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPaths.h"
#include "engine/tween/TweenSlot.h"

namespace eng::tween {

void FixStart(Tween tween, Value4 start) {
    if (TweenSlot* s = TweenSystem::Current().Live(tween.index(), tween.id())) {
        s->start = start;
        // Marks the stored start as given; Value depends on this, as it creates its tween with a
        // null getter.
        s->startFixed = true;
    }
}

Tween KeepingHue(Tween tween) {
    if (TweenSlot* s = TweenSystem::Current().Live(tween.index(), tween.id()))
        s->path = HueKeepingPath;
    return tween;
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    // The wait is the duration of a tween with no getter or setter, and the callback is its
    // completion. No target is tied to it, so whatever the callback captures must outlive the wait
    // unless the caller kills the tween.
    return TweenSystem::Current()
        .Create({}, nullptr, nullptr, {}, seconds)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

Sequence NewSequence(Target target) {
    return TweenSystem::Current().CreateSequence(std::move(target));
}

int Kill(const Target& target, bool complete) {
    return TweenSystem::Current().Kill(target, complete);
}
int Pause(const Target& target) {
    return TweenSystem::Current().Pause(target);
}
int Play(const Target& target) {
    return TweenSystem::Current().Play(target);
}
bool IsTweening(const Target& target) {
    return TweenSystem::Current().IsTweening(target);
}
void KillAll() {
    TweenSystem::Current().KillAll();
}

}  // namespace eng::tween
