#pragma once
#include <span>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include "engine/object/Math.h"

namespace eng {

// One Box2D shape of a collider, already in its body's frame.
struct ShapeDesc {
    enum class Kind : uint8_t { Circle, Polygon, Edge };
    Kind kind = Kind::Polygon;
    int count = 0;                    // polygon vertices (counter-clockwise) or 2 for an edge
    b2Vec2 v[b2_maxPolygonVertices];  // polygon vertices, edge ends, or the circle's centre
    float radius = 0;
};

// Collects a collider's shapes, mapping its local points into the body frame. Box2D aborts on
// degenerate shapes, so anything too small or too thin to stand is dropped here instead: a
// collider scaled to zero simply has no shape until it grows back.
class ShapeBuilder {
  public:
    void Reset(const Affine2& toBody) {
        toBody_ = toBody;
        shapes_.clear();
    }
    const Affine2& toBody() const { return toBody_; }
    const std::vector<ShapeDesc>& shapes() const { return shapes_; }

    // A circle around a local centre; a stretched circle takes its larger axis.
    void Circle(Vec2 center, float radius);
    // Any simple polygon given by its local outline, either winding. A convex outline of up to
    // eight corners is one shape; anything else is cut into triangles. Mirroring reverses the
    // winding, which is put right before Box2D sees it.
    void Polygon(std::span<const Vec2> outline);
    // A chain of two-sided segments through local points.
    void Edges(std::span<const Vec2> points);

  private:
    void Convex(const b2Vec2* v, int n);

    Affine2 toBody_;
    std::vector<ShapeDesc> shapes_;
    std::vector<b2Vec2> points_;
    std::vector<int> ring_;
};

}  // namespace eng
