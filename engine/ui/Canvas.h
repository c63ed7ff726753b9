#pragma once
#include "engine/object/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {

// A screen-space layer of UI drawn over the world. The canvas with no canvas above it (a root
// canvas) fills the screen: its size is the screen divided by its scaler's factor. A canvas
// inside another is laid out like any element; it draws with its parent unless it overrides the
// sorting. A canvas is drawn and takes the pointer only while it and every canvas above it are
// enabled and active.
class Canvas : public Component {
  public:
    Canvas() { MarkKind(ComponentKind::Canvas); }

    int sortOrder = 0;
    bool overrideSorting = false;  // a nested canvas sorted on its own, by sortOrder
    CanvasScaler scaler;           // read on root canvases only

    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The canvas whose sort order this one draws under: itself when root or overriding.
    const Canvas& sortingCanvas() const;
    int effectiveSortOrder() const { return sortingCanvas().sortOrder; }
    // Enabled and active, and so is every canvas above it.
    bool IsShown() const;
    // Screen pixels per canvas unit, from the root canvas's scaler and the screen size.
    float scaleFactor() const;

    // What it holds is laid out only while it is enabled: it catches up when enabled again.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool putAway_ = false;  // disabled since it was last laid out
};

template <>
struct ComponentKindOf<Canvas> {
    static constexpr bool known = true;
    static constexpr ComponentKind kind = ComponentKind::Canvas;
};

}  // namespace eng
