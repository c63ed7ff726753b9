#pragma once
#include "engine/object/Math.h"

namespace eng {

// What a pointer handler is told. Positions are screen pixels, y down.
struct PointerEventData {
    Vec2 position;       // now
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this press
};

// Implemented by components that take the pointer (buttons, the page scroller, a game's
// full-screen tap control). The event system sends each event to the first enabled handler found
// from the topmost raycast target under the pointer up through its parents. A click is a press and
// a release over the same handler with no drag in between. Drags go to the first handler up the
// chain that takes drags; once a drag starts, the pressed handler (if another) gets its release
// and no click.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace eng
