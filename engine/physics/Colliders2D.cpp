/*
 * Turns each collider's own properties into local-space shapes: setters store a value and mark the
 * shape dirty, and BuildShapes later hands the outline, moved by the offset, to the ShapeBuilder.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace eng {

namespace {
// Overwrites `out` but reuses its storage, so repeated rebuilds with no more points than before
// allocate nothing.
void Shift(const std::vector<Vec2>& in, Vec2 by, std::vector<Vec2>& out) {
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = in[i] + by;
}
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& out) const {
    // Size (2, 1) at offset (1, 0) gives h = (1, 0.5) and corners (0, -0.5), (2, -0.5), (2, 0.5),
    // (0, 0.5), counter-clockwise.
    Vec2 h = size_ * 0.5f, o = offset();
    Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y},
                       o + Vec2{-h.x, h.y}};
    out.Polygon(corners);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& out) const {
    out.Circle(offset(), radius_);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& out) const {
    // The offset goes into a scratch copy, so points_ stays as it was set.
    Shift(points_, offset(), shifted_);
    out.Polygon(shifted_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& out) const {
    Shift(points_, offset(), shifted_);
    out.Edges(shifted_);
}

}  // namespace eng
