/*
 * Resolves each handle call by index and id to a slot in the current TweenSystem, then reads or
 * changes that slot. A call on a dead handle changes nothing, and setters still return the handle,
 * so chains need no checks. Settings that shape playback are refused once the tween has started or
 * joined a sequence, while callbacks and the target can change as long as it lives. Tweens and
 * callbacks enter a sequence through Place, which picks a start time and leaves the linking to
 * TweenSystem::AddToSequence.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenSystem.h"

namespace eng::tween {

namespace {
TweenSlot* Live(const Tween& t) {
    return TweenSystem::Current().Live(t.index(), t.id());
}
// Settings only take before the first frame, and never on a tween owned by a sequence.
TweenSlot* Configurable(const Tween& t) {
    // A sequence stores a child's delay and loops as a fixed span when it is added, so changing
    // them later would put its timing out of step.
    TweenSlot* s = Live(t);
    return s && !s->started && s->parent == kNoSlot ? s : nullptr;
}
}  // namespace

bool Tween::IsActive() const {
    return Live(*this) != nullptr;
}
bool Tween::IsPlaying() const {
    const TweenSlot* s = Live(*this);
    return s && !s->paused;
}
void Tween::Kill(bool complete) const {
    if (Live(*this)) TweenSystem::Current().Kill(index_, complete);
}
void Tween::Pause() const {
    if (TweenSlot* s = Live(*this); s && s->parent == kNoSlot) s->paused = true;
}
void Tween::Play() const {
    if (TweenSlot* s = Live(*this); s && s->parent == kNoSlot) s->paused = false;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenSlot* s = Configurable(*this)) s->ease = ease;
    return *this;
}
Tween Tween::SetDelay(float seconds) const {
    // Both copies are needed: Update counts delayLeft down for a free tween, while a sequence's
    // Pass subtracts delay.
    if (TweenSlot* s = Configurable(*this))
        s->delay = float(s->delayLeft = std::max(0.0f, seconds));
    return *this;
}
Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenSlot* s = Configurable(*this)) {
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}
Tween Tween::SetIgnoreTimeScale(bool ignore) const {
    if (TweenSlot* s = Configurable(*this)) s->ignoreTimeScale = ignore;
    return *this;
}
Tween Tween::SetRelative(bool relative) const {
    TweenSlot* s = Configurable(*this);
    // Rotation and no-change modes derive their change differently in Begin, so they are left as
    // they are.
    if (s && (s->mode == ChangeMode::Absolute || s->mode == ChangeMode::Relative))
        s->mode = relative ? ChangeMode::Relative : ChangeMode::Absolute;
    return *this;
}
Tween Tween::SetTarget(Target target) const {
    if (TweenSlot* s = Live(*this)) s->target = std::move(target);
    return *this;
}
Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenSlot* s = Live(*this)) s->onComplete = std::move(callback);
    return *this;
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenSlot* s = Live(*this)) s->onUpdate = std::move(callback);
    return *this;
}
Tween Tween::OnStepComplete(std::function<void()> callback) const {
    if (TweenSlot* s = Live(*this)) s->onStepComplete = std::move(callback);
    return *this;
}

Sequence Sequence::Place(At where, double time, Tween tween, std::function<void()> callback) const {
    TweenSlot* s = Configurable(*this);
    if (!s) return *this;
    // With a duration of 2 and a last item starting at 1, End gives 2 and LastStart gives 1.
    double at = where == At::End ? s->duration : where == At::LastStart ? s->lastStart : time;
    uint32_t child = callback ? kNoSlot : tween.index();
    // AddToSequence receives a bare index, so a stale handle has to be caught here, while its id
    // is still at hand.
    if (!callback && !tween.IsActive()) return *this;
    TweenSystem::Current().AddToSequence(index_, at, child, std::move(callback));
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    return Place(At::End, 0, tween, nullptr);
}
Sequence Sequence::Join(Tween tween) const {
    return Place(At::LastStart, 0, tween, nullptr);
}
Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    return Place(At::Time, atSeconds, tween, nullptr);
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Place tells a callback from a tween by whether the function is set; an empty one would be
    // dropped and a later Join would line up with the wrong item.
    if (!callback) callback = [] {};
    return Place(At::End, 0, Tween(), std::move(callback));
}
Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (!callback) callback = [] {};
    return Place(At::Time, atSeconds, Tween(), std::move(callback));
}
Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSlot* s = Configurable(*this)) {
        // No item is stored. After 1.5 seconds, an interval of 0.5 makes Join start at 1.5 and
        // Append at 2.
        s->lastStart = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

}  // namespace eng::tween
