#pragma once
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// Turns taps into the two actions of a run: the first tap starts it, later taps fire.
class InputFilter : public eng::Component {
  public:
    bool CanShoot = true;
    bool Zoom = false;
    bool TabtoStart = false;
    bool isTips = false;

    void TouchInput();
    void ZoomCamera(float f);
    void OnPooling();

  private:
    // The end of the first tap's camera move: firing opens, or the tutorial's first aim starts.
    void StartSequenceEnded();
};

// The play screen's full-screen tap control: any click on it is one tap.
class TouchArea : public eng::Component, public eng::PointerHandler {
  public:
    void OnPointerClick(const eng::PointerEventData& data) override;
};

// Smoothly tracks a target while Follow is set.
class CameraController : public eng::Component {
  public:
    bool Follow = false;
    eng::Ref<eng::Transform> target;

    void LateUpdate(float dt) override;

  private:
    float smoothTime = 0.1f;
    eng::Vec3 velocity;
};

}  // namespace game
