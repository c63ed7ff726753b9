// Moving tweens and sequences through time, and running their callbacks in time order.
#include <algorithm>
#include <cmath>

#include "engine/tween/TweenPaths.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

using namespace tween;

namespace {
// Frame times summed in floating point land a hair short of a boundary; this much counts as there.
constexpr double kEps = 1e-6;
}  // namespace

bool TweenSystem::Fire(uint32_t index, uint32_t id, std::function<void()>& callback) {
    if (!Alive(index, id)) return false;
    if (!At(index).target.alive()) {
        KillTree(index);
        return false;
    }
    if (callback) callback();
    return Alive(index, id);
}

void TweenSystem::Goto(uint32_t index, double position) {
    if (At(index).isSequence)
        GotoSequence(index, position);
    else
        GotoTween(index, position);
}

void TweenSystem::Begin(TweenSlot& s) {
    s.started = true;
    if (!s.startFixed) s.start = s.get ? s.get() : Value4{};
    switch (s.mode) {
        case ChangeMode::Absolute:
            s.change = s.end - s.start;
            break;
        case ChangeMode::Relative:
            s.change = s.end;
            s.end = s.start + s.change;
            break;
        case ChangeMode::ShortestRotation:
            // Turns are measured from the angle as it reads within half a turn either way, as a
            // rotation stored as an orientation would: a body that spun to -720 rocks to -3.5
            // by 3.5 degrees, not by a whole turn the other way.
            s.start.v[0] = NormalizedAngle(s.start.v[0]);
            s.change = {{RotationChange(s.start.v[0], s.end.v[0], RotateMode::Shortest), 0, 0, 0}};
            s.end = s.start + s.change;
            break;
        case ChangeMode::None:
            s.change = Value4{};
            s.end = s.start;
            break;
    }
}

void TweenSystem::Apply(TweenSlot& s, int loop, double t) {
    if (!s.set) return;
    bool backwards = s.loopType == LoopType::Yoyo && (loop % 2) == 1;
    float local = float(backwards ? 1 - t : t);
    bool offset = s.loopType == LoopType::Incremental && loop > 0;
    Value4 base = offset ? s.start + s.change * float(loop) : s.start;
    Value4 value;
    if (local >= 1 && !offset)
        value = s.end;  // exactly on the end value, whatever the arithmetic
    else if (s.path)
        value = s.path(s, base, local, Evaluate(s.ease, local));
    else
        value = base + s.change * Evaluate(s.ease, local);
    s.set(value);
}

void TweenSystem::GotoTween(uint32_t index, double position) {
    TweenSlot& s = At(index);
    uint32_t id = s.id;
    // The target may have gone during this very frame; its setter must not run.
    if (!s.target.alive()) {
        KillTree(index);
        return;
    }
    if (!s.started) Begin(s);
    bool finished;
    int loop;
    double t;
    if (s.duration <= 0) {
        // Nothing to play: over at once (forever of nothing would never end).
        finished = true;
        loop = std::max(0, s.loops - 1);
        t = 1;
    } else if (s.loops >= 0 && position >= s.TotalDuration() - kEps) {
        finished = true;
        loop = s.loops - 1;
        t = 1;
        position = s.TotalDuration();
    } else {
        finished = false;
        loop = int(std::floor((position + kEps) / s.duration));
        t = std::clamp((position - loop * s.duration) / s.duration, 0.0, 1.0);
    }
    int before = s.completedLoops;
    int after = finished ? std::max(1, s.loops) : loop;
    s.position = position;
    s.completedLoops = after;
    Apply(s, loop, t);
    if (!Fire(index, id, s.onUpdate)) return;
    for (int k = before; k < after; ++k)
        if (!Fire(index, id, s.onStepComplete)) return;
    if (!finished) return;
    s.complete = true;
    // Dead before its completion runs, so the callback sees it ended (and may start another).
    if (s.parent == kNoSlot) MarkDead(index);
    if (s.onComplete && s.target.alive()) s.onComplete();
}

void TweenSystem::GotoSequence(uint32_t index, double position) {
    TweenSlot& s = At(index);
    uint32_t id = s.id;
    // One destroyed target inside ends the whole sequence, before any more of it runs.
    bool targetsAlive = s.target.alive();
    for (const SequenceItem& item : s.items)
        targetsAlive = targetsAlive && (item.child == kNoSlot || At(item.child).target.alive());
    if (!targetsAlive) {
        KillTree(index);
        return;
    }
    s.started = true;
    s.position = position;
    bool forever = s.loops < 0;
    if (s.duration <= 0) {
        // Only callbacks at time 0 (or nothing): one pass, then done.
        RunItems(index, 0);
        if (!Alive(index, id)) return;
        s.completedLoops = std::max(1, s.loops);
    } else {
        for (;;) {
            double loopStart = s.completedLoops * s.duration;
            RunItems(index, std::min(position - loopStart, s.duration));
            if (!Alive(index, id)) return;
            if (position - loopStart < s.duration - kEps) break;
            ++s.completedLoops;
            if (!Fire(index, id, s.onStepComplete)) return;
            if (!forever && s.completedLoops >= s.loops) break;
            RewindItems(index);
        }
        if (!Fire(index, id, s.onUpdate)) return;
        if (forever || s.completedLoops < s.loops) return;
    }
    s.complete = true;
    if (s.parent == kNoSlot) MarkDead(index);
    if (s.onComplete && s.target.alive()) s.onComplete();
}

// Plays the current loop up to localTime, stopping at every item boundary on the way so that
// callbacks and completions run in time order even across a long frame.
void TweenSystem::RunItems(uint32_t index, double localTime) {
    TweenSlot& s = At(index);
    uint32_t id = s.id;
    for (;;) {
        double from = s.localTime, next = localTime;
        for (const SequenceItem& item : s.items) {
            if (item.at > from + kEps && item.at < next) next = item.at;
            double end = item.at + item.span;
            if (end > from + kEps && end < next) next = end;
        }
        Pass(index, next);
        if (!Alive(index, id)) return;
        s.localTime = std::max(s.localTime, next);
        if (next >= localTime) return;
    }
}

void TweenSystem::Pass(uint32_t index, double localTime) {
    TweenSlot& s = At(index);
    uint32_t id = s.id;
    for (SequenceItem& item : s.items) {
        if (item.done || localTime < item.at - kEps) continue;
        if (item.child == kNoSlot) {
            item.done = true;
            if (!Fire(index, id, item.callback)) return;
            continue;
        }
        TweenSlot& child = At(item.child);
        double childTime = std::min(localTime, item.at + item.span) - item.at - child.delay;
        if (childTime < -kEps) continue;
        Goto(item.child, std::max(0.0, childTime));
        if (!Alive(index, id)) return;
        if (child.complete) item.done = true;
    }
}

void TweenSystem::Rewind(uint32_t index) {
    TweenSlot& s = At(index);
    s.position = 0;
    s.completedLoops = 0;
    s.complete = false;
    RewindItems(index);
}

void TweenSystem::RewindItems(uint32_t index) {
    TweenSlot& s = At(index);
    s.localTime = 0;
    for (SequenceItem& item : s.items) {
        item.done = false;
        if (item.child != kNoSlot) Rewind(item.child);
    }
}

}  // namespace eng
