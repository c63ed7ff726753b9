#pragma once
// The pool's record of one tween or sequence. Internal to the tween module and the shortcut
// builders; game code uses handles.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace eng::tween {

struct TweenSlot;

// The value at loop progress t (0..1, before easing) and eased progress p, from the loop's base
// value. Null means the straight line base + change * p.
using PathFn = Value4 (*)(const TweenSlot& slot, const Value4& base, float t, float p);

// How the change is derived from the start and end when the tween begins.
enum class ChangeMode : unsigned char { Absolute, Relative, ShortestRotation, None };
enum class SlotState : unsigned char { Free, Active, Dead };

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
inline constexpr double kForever = std::numeric_limits<double>::infinity();

struct SequenceItem {
    double at = 0;    // start within one loop of the sequence
    double span = 0;  // delay and every loop of the child; 0 for a callback
    uint32_t child = kNoSlot;
    std::function<void()> callback;
    bool done = false;  // fired, or the child completed, in the current loop
};

struct TweenSlot {
    uint32_t id = 0;  // unique per occupant; 0 when free
    SlotState state = SlotState::Free;
    bool isSequence = false;
    bool started = false;  // start value captured (kept across a sequence's loops)
    bool paused = false;
    bool ignoreTimeScale = false;
    bool complete = false;
    bool completing = false;    // being killed with completion: a nested request waits for it
    uint32_t parent = kNoSlot;  // the sequence that drives it
    uint64_t bornUpdate = 0;    // made during this update: first played in the next
    Target target;

    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    float delay = 0;
    double duration = 0;  // one loop; for a sequence, the end of its last item
    double delayLeft = 0;
    double position = 0;  // seconds played since the delay ended
    int completedLoops = 0;

    ChangeMode mode = ChangeMode::Absolute;
    PathFn path = nullptr;
    bool startFixed = false;
    Value4 start, end, change;
    float params[2] = {0, 0};
    std::vector<Value4> points;  // path waypoints (shakes, punches)
    std::function<Value4()> get;
    std::function<void(const Value4&)> set;

    std::function<void()> onComplete, onUpdate, onStepComplete;

    std::vector<SequenceItem> items;  // sorted by `at`, stable
    double lastStart = 0;             // where Join places the next item
    double localTime = 0;             // within the current loop

    bool active() const { return state == SlotState::Active; }
    double TotalDuration() const { return loops < 0 ? kForever : duration * loops; }
};

}  // namespace eng::tween
