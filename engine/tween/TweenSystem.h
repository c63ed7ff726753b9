#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace eng {

namespace tween {
struct TweenSlot;
struct SequenceItem;
}  // namespace tween

// Runs every tween, sequence and delayed call of the application. Tweens live in a pool of slots
// that are reused once a tween has ended, so a frame of running tweens allocates nothing. Game
// code uses the functions of engine/tween/Tween.h; this class is their engine.
//
// Callbacks may create and kill tweens, their own included, at any time: a killed slot is only
// recycled once no callback is running, and a tween made during an update first plays in the next.
class TweenSystem {
  public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;
    // The system of the running application (or of a test that made one).
    static TweenSystem& Current();

    // One frame: scaled tweens advance by dt, those that ignore the time scale by unscaledDt.
    void Update(float dt, float unscaledDt);
    // Stops everything without completing anything.
    void KillAll();

    // A tween of `duration` seconds from the getter's value (read when it begins, after its
    // delay) to `end`, handing each new value to the setter. Either may be empty: no getter
    // starts from zero (or a start fixed by the builder), no setter makes a plain timer.
    tween::Tween Create(tween::Target target, std::function<tween::Value4()> get,
                        std::function<void(const tween::Value4&)> set, tween::Value4 end,
                        float duration);
    tween::Sequence CreateSequence(tween::Target target);

    // By target: how many top-level tweens were affected.
    int Kill(const tween::Target& target, bool complete = false);
    int Pause(const tween::Target& target);
    int Play(const tween::Target& target);
    // A tween of the target is active (paused ones count).
    bool IsTweening(const tween::Target& target) const;
    // Seconds until the soonest playing delayed call on the target is due; infinity when none
    // is pending.
    double TimeToNextCall(const tween::Target& target) const;
    // Active top-level tweens and sequences.
    int ActiveCount() const;

    // For the handles and the shortcut builders: the slot a handle names while it is active.
    tween::TweenSlot* Live(uint32_t index, uint32_t id);
    const tween::TweenSlot* Live(uint32_t index, uint32_t id) const;
    void Kill(uint32_t index, bool complete);
    // Puts `child` (a fresh top-level tween, or a callback when child is kNoSlot) into an unstarted
    // sequence at `at` seconds; false when either cannot take part.
    bool AddToSequence(uint32_t sequence, double at, uint32_t child, std::function<void()> cb);
    // The waypoints of a live tween (shakes, punches), for filling.
    std::vector<tween::Value4>& PathPoints(uint32_t index);

  private:
    struct Chunk;
    struct Guard;
    tween::TweenSlot& At(uint32_t index) const;
    uint32_t Allocate();
    bool Alive(uint32_t index, uint32_t id) const;
    void MarkDead(uint32_t index);
    void KillTree(uint32_t index);  // the topmost sequence holding index, silently
    void Release(uint32_t index);
    void FlushReleased();
    void Leave();

    // Playback (TweenPlayback.cpp).
    void Goto(uint32_t index, double position);
    void GotoTween(uint32_t index, double position);
    void GotoSequence(uint32_t index, double position);
    void RunItems(uint32_t index, double localTime);
    void Pass(uint32_t index, double localTime);
    void Rewind(uint32_t index);       // a child, for its sequence's next loop
    void RewindItems(uint32_t index);  // a sequence's items, for its next loop
    void Begin(tween::TweenSlot& slot);
    static void Apply(tween::TweenSlot& slot, int loop, double t);
    bool Fire(uint32_t index, uint32_t id, std::function<void()>& callback);

    std::vector<std::unique_ptr<Chunk>> chunks_;  // stable addresses: callbacks run in place
    uint32_t count_ = 0;                          // slots handed out so far
    std::vector<uint32_t> free_;
    std::vector<uint32_t> released_;  // dead, waiting for no callback to be running
    // The storage of released tweens' items and waypoints, handed to the next tween that needs
    // some: once as many sequences and shakes have run at once as now, making more allocates
    // nothing, whichever slots they land in.
    std::vector<std::vector<tween::SequenceItem>> spareItems_;
    std::vector<std::vector<tween::Value4>> sparePoints_;
    uint64_t updateSerial_ = 0;
    int depth_ = 0;  // nested operations that may run callbacks
    bool inUpdate_ = false;
    bool flushing_ = false;
};

}  // namespace eng
