#pragma once
#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBlit.h"

namespace eng {

// One triangle set up for walking its rows: a pixel belongs to it when its centre is inside; a
// centre on an edge shared by two triangles goes to exactly one, so translucent meshes show no
// seams. Weights are barycentric, one per corner in the order given.
class TriangleSpans {
  public:
    // False for a triangle of no area.
    bool Setup(SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2) {
        area_ = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
        if (area_ == 0 || !std::isfinite(area_)) return false;
        if (area_ < 0) {
            // Walked the other way round: the weights still follow the corners given.
            std::swap(p1, p2);
            area_ = -area_;
            swapped_ = true;
        }
        e_[0] = MakeEdge(p1, p2), e_[1] = MakeEdge(p2, p0), e_[2] = MakeEdge(p0, p1);
        minY_ = std::min({p0.y, p1.y, p2.y});
        maxY_ = std::max({p0.y, p1.y, p2.y});
        return true;
    }

    // fn(y, firstX, lastX) for every row with pixels inside, within the clip.
    template <class Fn>
    void ForEachSpan(const PixelClip& clip, Fn&& fn) const {
        int y0 = std::max(clip.y0, int(std::floor(minY_)));
        int y1 = std::min(clip.y1 - 1, int(std::ceil(maxY_)));
        for (int y = y0; y <= y1; ++y) {
            float cy = float(y) + 0.5f;
            float lo = float(clip.x0), hi = float(clip.x1 - 1);
            bool empty = false;
            for (const Edge& edge : e_) {
                float rest = edge.b * cy + edge.c;
                if (edge.a == 0) {
                    if (rest < 0 || (rest == 0 && !edge.inclusive)) empty = true;
                    continue;
                }
                // The centre x + 0.5 satisfies a (x + 0.5) + rest >= 0 (> 0 when not inclusive).
                float bound = -rest / edge.a - 0.5f;
                if (edge.a > 0)
                    lo = std::max(lo, edge.inclusive ? std::ceil(bound) : std::floor(bound) + 1);
                else
                    hi = std::min(hi, edge.inclusive ? std::floor(bound) : std::ceil(bound) - 1);
            }
            if (!empty && lo <= hi) fn(y, int(lo), int(hi));
        }
    }

    // The corners' weights at a pixel's centre.
    void Weights(int x, int y, float w[3]) const {
        float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
        float a = e_[0].At(cx, cy) / area_, b = e_[1].At(cx, cy) / area_;
        w[0] = a;
        w[swapped_ ? 2 : 1] = b;
        w[swapped_ ? 1 : 2] = 1 - a - b;
    }

  private:
    // One edge as A x + B y + C >= 0 inside; a centre exactly on it counts for one side only.
    struct Edge {
        float a, b, c;
        bool inclusive;
        float At(float x, float y) const { return a * x + b * y + c; }
    };
    static Edge MakeEdge(SDL_FPoint p, SDL_FPoint q) {
        Edge e;
        e.a = p.y - q.y;
        e.b = q.x - p.x;
        e.c = -(e.a * p.x + e.b * p.y);
        // The neighbour sharing this edge walks it the other way, with (a, b) negated.
        e.inclusive = e.a > 0 || (e.a == 0 && e.b < 0);
        return e;
    }

    Edge e_[3];
    float area_ = 0, minY_ = 0, maxY_ = 0;
    bool swapped_ = false;
};

}  // namespace eng
