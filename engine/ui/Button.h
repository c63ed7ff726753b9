#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// A pressable element: a press and a release on it run its click listeners, in the order they
// were added. Its target graphic (the graphic on its own object unless set) is tinted by state:
// normal, pressed while the pointer is held on it, disabled while not interactable.
class Button : public Component, public PointerHandler {
  public:
    Color normalColor{1, 1, 1, 1};
    Color pressedColor = Color::Hex("#C8C8C8FF");
    Color disabledColor = Color::Hex("#C8C8C880");
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners as a click would (the driver and the game's own shortcuts use it).
    void Click();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

  private:
    void ApplyTint();
    Graphic* graphic() const;

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace eng
