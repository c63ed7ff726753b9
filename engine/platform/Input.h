#pragma once
#include <vector>

#include "engine/object/Math.h"

namespace eng {

enum class Key { Back, Space };

// One pointer event, in screen pixels with y down (as the window reports it).
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    Vec2 screen;
};

// What the player did this frame. The application fills it before the frame's first phase and
// clears it after the frame; components poll it (the back key) and the UI routes the pointer.
class Input {
  public:
    static void Push(PointerEvent e) { pointer_.push_back(e); }
    static void PressKey(Key k) { keys_[int(k)] = true; }
    static const std::vector<PointerEvent>& pointerEvents() { return pointer_; }
    static bool GetKeyDown(Key k) { return keys_[int(k)]; }
    static void EndFrame() {
        pointer_.clear();
        for (bool& k : keys_)
            k = false;
    }

  private:
    static inline std::vector<PointerEvent> pointer_;
    static inline bool keys_[2] = {false, false};
};

// The size of the drawing surface in pixels: the window's, or --screen's when headless.
// In a letterboxed window the surface is the game's frame, whose top-left corner is (x, y) in the
// window.
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline int x = 0;
    static inline int y = 0;
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;
};

}  // namespace eng
