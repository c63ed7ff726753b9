#pragma once
#include <span>
#include <vector>

#include "engine/object/Math.h"

namespace eng {

// Turns shapes into triangles: appends positions and indices (three per triangle) to a mesh.
struct Mesh {
    std::vector<Vec2>& positions;
    std::vector<int>& indices;
};

namespace tess {

// Segments for a curve of that radius, given how many pixels one unit covers.
int SegmentsFor(float radius, float pixelsPerUnit);

void Rect(Mesh& m, Vec2 center, Vec2 size, float degrees);
void RoundRect(Mesh& m, Vec2 center, Vec2 size, float radius, float degrees, float pixelsPerUnit);
void Ellipse(Mesh& m, Vec2 center, Vec2 radii, float degrees, float pixelsPerUnit);
// A simple polygon of either winding, by ear clipping; false (nothing added) when degenerate.
bool Polygon(Mesh& m, std::span<const Vec2> points);
// A polyline of constant width with mitred joins (bevelled past a sharp angle).
void Polyline(Mesh& m, std::span<const Vec2> points, float width, bool closed);
// Two points per position, offset by half the given width each side: a strip of quads. Widths
// per point give tapering lines.
void Strip(Mesh& m, std::span<const Vec2> points, std::span<const float> widths, bool closed);

}  // namespace tess
}  // namespace eng
