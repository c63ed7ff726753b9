/*
 * Owns the pool of tween slots and decides when each is created, stepped, killed and reused.
 * Update advances the slots without a parent through Goto, and sequences drive their own children
 * from there. Death has two stages: MarkDead takes a slot out of play at once, and Release clears
 * it for reuse after the outermost update or guarded operation has ended. Callbacks may therefore
 * create and kill tweens while callers further up the stack still hold references to slots.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/tween/TweenSlot.h"

namespace eng {

using namespace tween;

namespace {
TweenSystem* gCurrent = nullptr;
// Made on first use when no system exists, and kept for the rest of the run.
TweenSystem* gFallback = nullptr;
// Ids are unique across systems, so a handle kept from an earlier system never names a new tween.
uint32_t gNextId = 1;
constexpr uint32_t kChunkBits = 6;
// 64 slots to a chunk: index 130 is slot 2 of chunk 2.
constexpr uint32_t kChunkSize = 1u << kChunkBits;
}  // namespace

// Chunks are allocated separately, so a TweenSlot reference stays valid when a callback creates
// tweens and the chunk list grows.
struct TweenSystem::Chunk {
    TweenSlot slots[kChunkSize];
};

// Holds back slot recycling while an operation that may run callbacks is under way.
struct TweenSystem::Guard {
    explicit Guard(TweenSystem& s) : system(s) { ++system.depth_; }
    ~Guard() { system.Leave(); }
    TweenSystem& system;
};

namespace {
template <class T>
void Spare(std::vector<T>& v, std::vector<std::vector<T>>& spares) {
    v.clear();
    // Moving hands over the storage; vectors that never allocated are not worth keeping.
    if (v.capacity() > 0) spares.push_back(std::move(v));
}
// Storage for a sequence's items or a shake's waypoints holds what most need, so it seldom grows.
constexpr size_t kSpareCapacity = 32;
// The system starts with that many spares of each, more than a busy screen runs at once, so that
// even the game's first frames of sequences and shakes allocate nothing.
constexpr size_t kSpares = 64;

template <class T>
void Borrow(std::vector<T>& v, std::vector<std::vector<T>>& spares) {
    if (v.capacity() > 0) return;
    if (spares.empty()) {
        v.reserve(kSpareCapacity);
        return;
    }
    v.swap(spares.back());
    spares.pop_back();
}
template <class T>
void Stock(std::vector<std::vector<T>>& spares) {
    // Room for 256 returned vectors before the list itself has to grow.
    spares.reserve(4 * kSpares);
    for (size_t i = 0; i < kSpares; ++i)
        spares.emplace_back().reserve(kSpareCapacity);
}
}  // namespace

TweenSystem::TweenSystem() {
    gCurrent = this;
    Stock(spareItems_);
    Stock(sparePoints_);
}
TweenSystem::~TweenSystem() {
    // A newer system may have taken over already, and must stay current when an older one goes.
    if (gCurrent == this) gCurrent = nullptr;
}
TweenSystem& TweenSystem::Current() {
    if (gCurrent) return *gCurrent;
    if (!gFallback) gFallback = new TweenSystem();
    return *gFallback;
}

// Does no bounds check: the index must be below count_. Live checks this for indices that come
// from handles.
TweenSlot& TweenSystem::At(uint32_t index) const {
    return chunks_[index >> kChunkBits]->slots[index & (kChunkSize - 1)];
}

uint32_t TweenSystem::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if ((count_ >> kChunkBits) >= chunks_.size()) chunks_.push_back(std::make_unique<Chunk>());
        index = count_++;
    }
    TweenSlot& s = At(index);
    s.id = gNextId++;
    // Id 0 marks a free slot and a default handle, so the counter skips it when it wraps.
    if (gNextId == 0) gNextId = 1;
    s.state = SlotState::Active;
    // Update raises the serial before its pass. A tween made during the pass carries the same
    // serial and waits, while one made between updates carries an older serial and plays in the
    // next.
    s.bornUpdate = updateSerial_;
    return index;
}

bool TweenSystem::Alive(uint32_t index, uint32_t id) const {
    const TweenSlot& s = At(index);
    return s.id == id && s.active();
}

TweenSlot* TweenSystem::Live(uint32_t index, uint32_t id) {
    // A default handle has index 0, which has no chunk behind it in an empty pool, so the id and
    // range are tested before the slot is touched.
    return id != 0 && index < count_ && Alive(index, id) ? &At(index) : nullptr;
}
const TweenSlot* TweenSystem::Live(uint32_t index, uint32_t id) const {
    return id != 0 && index < count_ && Alive(index, id) ? &At(index) : nullptr;
}

void TweenSystem::MarkDead(uint32_t index) {
    TweenSlot& s = At(index);
    if (!s.active()) return;
    s.state = SlotState::Dead;
    for (SequenceItem& item : s.items)
        if (item.child != kNoSlot) MarkDead(item.child);
    // Just the root is queued, because Release walks down to the children itself. The active check
    // above keeps a slot from being queued twice.
    if (s.parent == kNoSlot) released_.push_back(index);
    if (depth_ == 0 && !inUpdate_) FlushReleased();
}

void TweenSystem::KillTree(uint32_t index) {
    // A child cannot end alone, so the climb goes to the outermost sequence and ends everything
    // under it.
    while (At(index).parent != kNoSlot)
        index = At(index).parent;
    MarkDead(index);
}

std::vector<Value4>& TweenSystem::PathPoints(uint32_t index) {
    TweenSlot& s = At(index);
    Borrow(s.points, sparePoints_);
    return s.points;
}

void TweenSystem::Release(uint32_t index) {
    TweenSlot& s = At(index);
    for (SequenceItem& item : s.items)
        if (item.child != kNoSlot) Release(item.child);
    // Field by field, so the vectors keep their capacity for the next occupant.
    s.id = 0;
    s.state = SlotState::Free;
    s.isSequence = s.started = s.paused = s.ignoreTimeScale = s.complete = s.completing = false;
    s.parent = kNoSlot;
    s.target = Target();
    s.ease = kDefaultEase;
    s.loopType = LoopType::Restart;
    s.loops = 1;
    s.delay = 0;
    s.duration = s.delayLeft = s.position = 0;
    s.completedLoops = 0;
    s.mode = ChangeMode::Absolute;
    s.path = nullptr;
    s.startFixed = false;
    s.start = s.end = s.change = Value4{};
    s.params[0] = s.params[1] = 0;
    Spare(s.points, sparePoints_);
    s.get = nullptr;
    s.set = nullptr;
    s.onComplete = s.onUpdate = s.onStepComplete = nullptr;
    Spare(s.items, spareItems_);
    s.lastStart = s.localTime = 0;
    // Comes last, so that a tween created by a capture's destructor cannot be given a slot that is
    // still being cleared.
    free_.push_back(index);
}

void TweenSystem::FlushReleased() {
    // Releasing destroys callbacks, and a capture's destructor might kill a tween in turn.
    if (flushing_) return;
    flushing_ = true;
    while (!released_.empty()) {
        uint32_t index = released_.back();
        // Taken off the list before releasing, since Release can add more entries; the loop picks
        // those up too.
        released_.pop_back();
        Release(index);
    }
    flushing_ = false;
}

void TweenSystem::Leave() {
    if (--depth_ == 0 && !inUpdate_) FlushReleased();
}

Tween TweenSystem::Create(Target target, std::function<Value4()> get,
                          std::function<void(const Value4&)> set, Value4 end, float duration) {
    uint32_t index = Allocate();
    TweenSlot& s = At(index);
    s.target = std::move(target);
    s.get = std::move(get);
    s.set = std::move(set);
    s.end = end;
    // A negative duration counts as 0, which makes the tween finish on its first step.
    s.duration = std::max(0.0f, duration);
    return Tween(index, s.id);
}

Sequence TweenSystem::CreateSequence(Target target) {
    uint32_t index = Allocate();
    TweenSlot& s = At(index);
    s.isSequence = true;
    s.target = std::move(target);
    return Sequence(index, s.id);
}

bool TweenSystem::AddToSequence(uint32_t sequence, double at, uint32_t child,
                                std::function<void()> cb) {
    TweenSlot& seq = At(sequence);
    // Each refusal comes before the sequence is changed, so a rejected item leaves no trace in its
    // items or duration.
    if (!seq.isSequence || seq.started || seq.parent != kNoSlot) return false;
    SequenceItem item;
    item.at = std::max(0.0, at);
    if (child != kNoSlot) {
        TweenSlot& c = At(child);
        if (child == sequence || c.parent != kNoSlot || c.started || !c.active()) return false;
        // A forever-looping tween would never let the sequence go on.
        if (c.loops < 0) c.loops = 1;
        c.parent = sequence;
        // Play ignores children and Pass does not look at the flag, so a pause set earlier would
        // otherwise stick and make IsPlaying read false.
        c.paused = false;
        item.child = child;
        // Needs the loop count fixed above, or the span could be infinite. A delay of 0.5 and two
        // loops of 1 second span 2.5.
        item.span = c.delay + c.TotalDuration();
    } else {
        item.callback = std::move(cb);
    }
    double end = item.at + item.span;
    Borrow(seq.items, spareItems_);
    // upper_bound places an item after those with the same start, so callbacks at equal times run
    // in the order they were added.
    auto pos = std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                                [](double t, const SequenceItem& i) { return t < i.at; });
    seq.items.insert(pos, std::move(item));
    seq.lastStart = std::max(0.0, at);
    // The longest item decides: joining a 3 second tween to a 1 second one at time 0 gives 3, not
    // 4.
    seq.duration = std::max(seq.duration, end);
    return true;
}

void TweenSystem::Update(float dt, float unscaledDt) {
    // A callback that calls Update would otherwise step tweens again in the middle of the pass.
    if (inUpdate_) return;
    ++updateSerial_;
    inUpdate_ = true;
    ++depth_;
    // Slots made during this pass are skipped by their birth mark; the count may grow meanwhile.
    for (uint32_t i = 0; i < count_; ++i) {
        TweenSlot& s = At(i);
        if (!s.active() || s.parent != kNoSlot || s.bornUpdate == updateSerial_) continue;
        // Tested before the pause, so a paused tween whose target is gone still frees its slot.
        if (!s.target.alive()) {
            MarkDead(i);
            continue;
        }
        if (s.paused) continue;
        double step = std::max(0.0f, s.ignoreTimeScale ? unscaledDt : dt);
        if (s.delayLeft > 0) {
            s.delayLeft -= step;
            if (s.delayLeft > 0) continue;
            // The time left over after the delay is played at once: 0.1 of delay and a step of
            // 0.25 start the tween at 0.15.
            step = -s.delayLeft;
            s.delayLeft = 0;
        }
        // Reached with a step of 0 as well, so a tween under a zero time scale still begins and
        // runs onUpdate each frame.
        Goto(i, s.position + step);
    }
    // Must be cleared before Leave, which does not recycle slots while an update is marked as
    // running.
    inUpdate_ = false;
    Leave();
}

void TweenSystem::Kill(uint32_t index, bool complete) {
    TweenSlot& s = At(index);
    if (!s.active() || s.parent != kNoSlot) return;
    if (!complete || !s.target.alive()) {
        MarkDead(index);
        return;
    }
    // A callback run by this completion may ask for it again; going on would play the end twice. A
    // plain kill is still honoured above.
    if (s.completing) return;
    s.completing = true;
    // Keeps the slot from being recycled while Goto runs callbacks, so the id test at the end
    // still reads this tween's record.
    Guard guard(*this);
    uint32_t id = s.id;
    // Something looping forever completes at the end of the loop it is in.
    if (s.loops < 0) s.loops = s.completedLoops + 1;
    s.delayLeft = 0;
    Goto(index, s.TotalDuration());
    if (Alive(index, id)) MarkDead(index);
}

// Runs no completions. Children go down with their sequences, so the sweep needs to visit just the
// roots.
void TweenSystem::KillAll() {
    Guard guard(*this);
    for (uint32_t i = 0; i < count_; ++i)
        if (At(i).parent == kNoSlot) MarkDead(i);
}

int TweenSystem::Kill(const Target& target, bool complete) {
    Guard guard(*this);
    // Completions may start new tweens on the same target (a chain that restarts itself): those
    // are left running, or the call would never end.
    uint32_t newer = gNextId;
    int n = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        TweenSlot& s = At(i);
        if (s.active() && s.parent == kNoSlot && s.id < newer && s.target.MatchedBy(target)) {
            Kill(i, complete);
            ++n;
        }
    }
    return n;
}

// Returns how many it changed, leaving out those already paused. A sequence is matched by its own
// target, not by those of its children.
int TweenSystem::Pause(const Target& target) {
    int n = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        TweenSlot& s = At(i);
        if (s.active() && s.parent == kNoSlot && s.target.MatchedBy(target) && !s.paused) {
            s.paused = true;
            ++n;
        }
    }
    return n;
}

int TweenSystem::Play(const Target& target) {
    int n = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        TweenSlot& s = At(i);
        if (s.active() && s.parent == kNoSlot && s.target.MatchedBy(target) && s.paused) {
            s.paused = false;
            ++n;
        }
    }
    return n;
}

bool TweenSystem::IsTweening(const Target& target) const {
    for (uint32_t i = 0; i < count_; ++i) {
        const TweenSlot& s = At(i);
        if (s.active() && s.parent == kNoSlot && s.target.MatchedBy(target)) return true;
    }
    return false;
}

// Seconds on each call's own clock: 0.5 of delay left before a 2 second call gives 2.5. Infinity
// means that no running call matches, or that those matching repeat forever.
double TweenSystem::TimeToNextCall(const Target& target) const {
    double soonest = kForever;
    for (uint32_t i = 0; i < count_; ++i) {
        const TweenSlot& s = At(i);
        // A delayed call animates nothing: a slot with no property and no items.
        bool call = !s.isSequence && !s.get && !s.set;
        if (!call || !s.active() || s.parent != kNoSlot || s.paused || !s.target.MatchedBy(target))
            continue;
        soonest = std::min(soonest, s.delayLeft + s.TotalDuration() - s.position);
    }
    return soonest;
}

// A sequence counts as one, however many tweens it holds, and paused tweens are included.
int TweenSystem::ActiveCount() const {
    int n = 0;
    for (uint32_t i = 0; i < count_; ++i) {
        const TweenSlot& s = At(i);
        n += s.active() && s.parent == kNoSlot;
    }
    return n;
}

}  // namespace eng
