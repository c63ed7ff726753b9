#pragma once
#include <vector>

#include "engine/render/Drawable.h"

namespace eng {

// A polyline through its points, its width and colour running from start to end along its
// length. Points are world positions, or local to the object when useWorldSpace is false.
class LineRenderer : public Drawable {
  public:
    std::vector<Vec3> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;
    bool useWorldSpace = true;
    bool roundCaps = false;
    bool loop = false;

    int positionCount() const { return int(points.size()); }
    void SetPositionCount(int n) { points.resize(size_t(n < 0 ? 0 : n)); }
    void SetPosition(int i, Vec3 p) {
        if (i >= 0 && size_t(i) < points.size()) points[size_t(i)] = p;
    }
    Vec3 GetPosition(int i) const { return points.at(size_t(i)); }

    void Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) override;
};

// Draws a strip through world points with per-point widths (pixels) and colours, round caps on
// request. Shared by lines and trails.
void DrawStrip(DrawList& list, const std::vector<Vec2>& screenPoints,
               const std::vector<float>& widths, const std::vector<Color>& colors, bool roundCaps,
               bool loop);

}  // namespace eng
