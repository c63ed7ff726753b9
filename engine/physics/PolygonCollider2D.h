#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// A closed outline of local points (moved by `offset`), in either winding, convex or not.
class PolygonCollider2D : public Collider2D {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

  protected:
    void BuildShapes(ShapeBuilder& out) const override;

  private:
    std::vector<Vec2> points_;
    mutable std::vector<Vec2> shifted_;
};

}  // namespace eng
