#include "engine/render/SurfaceTriangles.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// One edge as A x + B y + C >= 0 inside; a centre exactly on it counts for one side only.
struct Edge {
    float a, b, c;
    bool inclusive;
    float At(float x, float y) const { return a * x + b * y + c; }
};

Edge MakeEdge(SDL_FPoint p, SDL_FPoint q) {
    Edge e;
    e.a = p.y - q.y;
    e.b = q.x - p.x;
    e.c = -(e.a * p.x + e.b * p.y);
    // The neighbour sharing this edge walks it the other way, with (a, b) negated.
    e.inclusive = e.a > 0 || (e.a == 0 && e.b < 0);
    return e;
}

inline uint32_t Blend(uint32_t dst, int r, int g, int b, int a) {
    if (a >= 255) return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    int inv = 255 - a;
    int dr = int(dst >> 16 & 0xFF), dg = int(dst >> 8 & 0xFF), db = int(dst & 0xFF);
    int da = int(dst >> 24);
    int orr = (r * a + dr * inv + 127) / 255;
    int og = (g * a + dg * inv + 127) / 255;
    int ob = (b * a + db * inv + 127) / 255;
    int oa = a + (da * inv + 127) / 255;
    return uint32_t(oa) << 24 | uint32_t(orr) << 16 | uint32_t(og) << 8 | uint32_t(ob);
}

void FillOne(SDL_Surface* surface, const SDL_Rect& bounds, const SDL_Vertex& v0,
             const SDL_Vertex& v1In, const SDL_Vertex& v2In) {
    const SDL_Vertex* v1 = &v1In;
    const SDL_Vertex* v2 = &v2In;
    float area = (v1->position.x - v0.position.x) * (v2->position.y - v0.position.y) -
                 (v1->position.y - v0.position.y) * (v2->position.x - v0.position.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    Edge e[3] = {MakeEdge(v1->position, v2->position), MakeEdge(v2->position, v0.position),
                 MakeEdge(v0.position, v1->position)};
    float minY = std::min({v0.position.y, v1->position.y, v2->position.y});
    float maxY = std::max({v0.position.y, v1->position.y, v2->position.y});
    int y0 = std::max(bounds.y, int(std::floor(minY)));
    int y1 = std::min(bounds.y + bounds.h - 1, int(std::ceil(maxY)));
    const SDL_Color c0 = v0.color, c1 = v1->color, c2 = v2->color;
    bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c0.r == c2.r &&
                   c0.g == c2.g && c0.b == c2.b && c0.a == c2.a;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = y0; y <= y1; ++y) {
        float cy = float(y) + 0.5f;
        float lo = float(bounds.x), hi = float(bounds.x + bounds.w - 1);
        bool empty = false;
        for (const Edge& edge : e) {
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
        if (empty || lo > hi) continue;
        auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(surface->pitch));
        int xa = int(lo), xb = int(hi);
        if (uniform) {
            for (int x = xa; x <= xb; ++x)
                row[x] = Blend(row[x], c0.r, c0.g, c0.b, c0.a);
            continue;
        }
        for (int x = xa; x <= xb; ++x) {
            float cx = float(x) + 0.5f;
            float w0 = e[0].At(cx, cy) / area, w1 = e[1].At(cx, cy) / area;
            float w2 = 1 - w0 - w1;
            auto mix = [&](Uint8 p, Uint8 q, Uint8 s) {
                float v = float(p) * w0 + float(q) * w1 + float(s) * w2;
                return std::clamp(int(v + 0.5f), 0, 255);
            };
            row[x] = Blend(row[x], mix(c0.r, c1.r, c2.r), mix(c0.g, c1.g, c2.g),
                           mix(c0.b, c1.b, c2.b), mix(c0.a, c1.a, c2.a));
        }
    }
}

}  // namespace

bool FillTriangles(SDL_Surface* surface, const SDL_Rect* clip, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
    if (!surface || !surface->format || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    SDL_Rect bounds{0, 0, surface->w, surface->h};
    if (clip && !SDL_IntersectRect(&bounds, clip, &bounds)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        size_t a = size_t(indices[i]), b = size_t(indices[i + 1]), c = size_t(indices[i + 2]);
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        FillOne(surface, bounds, vertices[a], vertices[b], vertices[c]);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace eng
