#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// An open line through local points (moved by `offset`), met from both sides.
class EdgeCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(ShapeBuilder& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    mutable std::vector<Vec2> shifted_;
};

}  // namespace eng
