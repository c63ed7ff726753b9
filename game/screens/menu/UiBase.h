#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
class Canvas;
class Transform;
}  // namespace eng

namespace game {

// The base of every pop-up screen: Onshow enables its canvas and pushes it on the screen stack,
// Close pops the stack and disables the canvas. Screens override both and call these forms at the
// point of their own transition they choose.
class UiBase : public eng::Component {
  public:
    eng::Ref<eng::Button> ButtonClose;
    eng::Ref<eng::Canvas> UiCanvans;
    bool SetUpBegin = false;

    virtual void Onshow();
    virtual void Close();
    bool shown() const;
    // Something on this screen waits for the player (an unlockable gun, a mission reward): the
    // badge on the home button that opens it lights up.
    virtual bool HasNotice() const { return false; }
    // A button that breathes while this screen's canvas is on: up to 1.1 and back, half a second
    // each way.
    void BreatheWhileShown(eng::Transform& button) const;
};

}  // namespace game
