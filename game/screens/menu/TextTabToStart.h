/*
 * Declares the start prompt: OnStart begins or restarts its blink, and EffectHide plays it out and
 * deactivates it.
 */
#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Text;
}

namespace game {

// The blinking tap-to-start prompt.
class TextTabToStart : public eng::Component {
  public:
    eng::Ref<eng::Text> TextTabToStartShadow;
    eng::Ref<eng::Text> TexttabToStart;

    void OnStart();
    void EffectHide();
};

}  // namespace game
