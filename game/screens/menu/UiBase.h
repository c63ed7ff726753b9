#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
class Canvas;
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
};

}  // namespace game
