#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Math.h"

namespace eng {

class DrawList;

// Anything drawn in the world. Drawn in order of sorting layer, then sortingOrder, then creation.
class Drawable : public Component {
  public:
    Drawable();
    ~Drawable() override;

    int sortingOrder = 0;
    // False (and nothing changed) when the table has no such layer.
    bool SetSortingLayer(std::string_view name);
    const std::string& sortingLayerName() const { return layerName_; }
    int sortingLayer() const { return layer_; }

    // Draws with `worldToScreen` mapping world units to the target's pixels (pixelsPerUnit of them
    // per unit).
    virtual void Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) = 0;

    uint64_t sequence() const { return sequence_; }
    // Every drawable alive, in creation order.
    static const std::vector<Drawable*>& All();

  private:
    std::string layerName_ = "Default";
    int layer_;
    uint64_t sequence_;
};

}  // namespace eng
