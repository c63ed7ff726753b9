#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle around `offset`; under an uneven scale it takes the larger axis.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(ShapeBuilder& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace eng
