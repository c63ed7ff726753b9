#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace eng {
class TweenSystem;
}

namespace eng::tween {

// How a tween with several loops plays them: from the start each time, there and back, or each
// loop continuing from where the last one ended.
enum class LoopType : unsigned char { Restart, Yoyo, Incremental };

// How a rotation tween reads its end angle. Shortest: the change is end - start, an end above
// 360 first reduced modulo 360 (a negative end is not), and a change beyond 180 either way taken
// the other way round (+270 becomes -90, -720 becomes -360). Beyond360: through full turns to the
// end exactly as given. Add: the end is added to the current angle.
enum class RotateMode : unsigned char { Shortest, Beyond360, Add };

// A handle to a tween, delayed call or sequence: an index and an id, so it reads dead once the
// tween has ended or been killed and never dangles. Copies name the same tween. A default handle
// is dead. Configure a tween right after creating it (before its first frame); the setters return
// the handle so they chain: Move(tf, p, 0.35f).SetEase(Ease::Linear).OnComplete(...).
class Tween {
  public:
    Tween() = default;

    // Neither ended nor killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Stops it; with complete, it first jumps to its end and runs its completion. A tween inside
    // a sequence is controlled through the sequence.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // count: the number of plays (a yoyo there and back is 2); -1 plays forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Advance with the unscaled frame time, so a time scale of 0 does not stop it.
    Tween SetIgnoreTimeScale(bool ignore = true) const;
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    // Ties it to a target (lifetime and by-target control), for tweens made without one.
    Tween SetTarget(Target target) const;
    Tween OnComplete(std::function<void()> callback) const;
    // After every frame's new value.
    Tween OnUpdate(std::function<void()> callback) const;
    // After each loop.
    Tween OnStepComplete(std::function<void()> callback) const;

    uint32_t index() const { return index_; }
    uint32_t id() const { return id_; }
    bool operator==(const Tween&) const = default;

  protected:
    friend class ::eng::TweenSystem;
    Tween(uint32_t index, uint32_t id) : index_(index), id_(id) {}
    uint32_t index_ = 0;
    uint32_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween (handle, loops, kill, pause).
// Append places a tween at the end, Join at the start of the item added before it, Insert at a
// given time (intervals count as items for Join). A tween handed over must be fresh (not yet
// played, in no other sequence) and set up beforehand: it belongs to the sequence from then on,
// and its handle still answers queries but is controlled through the sequence. A sequence takes
// new items only until its first frame; a forever-looping tween inside it plays once. Loops of a
// sequence restart it. A sequence dies silently when its own target or the target of any tween
// inside it is destroyed.
class Sequence : public Tween {
  public:
    Sequence() = default;

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

    Sequence SetDelay(float seconds) const { return Same(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int count) const { return Same(Tween::SetLoops(count)); }
    Sequence SetIgnoreTimeScale(bool ignore = true) const {
        return Same(Tween::SetIgnoreTimeScale(ignore));
    }
    Sequence SetTarget(Target target) const { return Same(Tween::SetTarget(std::move(target))); }
    Sequence OnComplete(std::function<void()> callback) const {
        return Same(Tween::OnComplete(std::move(callback)));
    }
    Sequence OnStepComplete(std::function<void()> callback) const {
        return Same(Tween::OnStepComplete(std::move(callback)));
    }

  private:
    friend class ::eng::TweenSystem;
    Sequence(uint32_t index, uint32_t id) : Tween(index, id) {}
    Sequence Same(const Tween&) const { return *this; }
    enum class At : unsigned char { End, LastStart, Time };
    Sequence Place(At where, double time, Tween tween, std::function<void()> callback) const;
};

}  // namespace eng::tween
