#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteCache.h"
#include "engine/render/Tessellate.h"
#include "engine/render/TextCache.h"
#include "engine/render/VectorSprite.h"

namespace eng {

namespace {

SDL_Color ToSdl(Color c) {
    auto q = [](float v) { return Uint8(Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

float ScaleOf(const Affine2& m) {
    return std::sqrt(std::fabs(m.Determinant()));
}

DrawVertex Mix(const DrawVertex& p, const DrawVertex& q, float t) {
    return {p.pos + (q.pos - p.pos) * t, Color::Lerp(p.color, q.color, t),
            p.uv + (q.uv - p.uv) * t};
}

}  // namespace

DrawList::DrawList(DrawBackend* backend, TextCache* text, SpriteCache* sprites)
    : backend_(backend), text_(text), sprites_(sprites) {}

void DrawList::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    xf_ = {};
    clips_.clear();
    convexClip_.clear();
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    copies_.clear();
    triangles_ = 0;
}

bool DrawList::ClippedAway() const {
    return !clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0);
}

void DrawList::PushClip(const Rect& r) {
    Vec2 corners[4] = {xf_.Apply({r.x, r.y}), xf_.Apply({r.x + r.w, r.y}),
                       xf_.Apply({r.x, r.y + r.h}), xf_.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
    int ix1 = int(std::ceil(x1)), iy1 = int(std::ceil(y1));
    if (!clips_.empty() && !clips_.back().none) {
        const Clip& o = clips_.back();
        ix0 = std::max(ix0, o.x), iy0 = std::max(iy0, o.y);
        ix1 = std::min(ix1, o.x + o.w), iy1 = std::min(iy1, o.y + o.h);
    }
    clips_.push_back({ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0), false});
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::SetConvexClip(std::span<const Vec2> polygon) {
    convexClip_.assign(polygon.begin(), polygon.end());
    // The clipper keeps what lies left of each edge: make the ring counter-clockwise.
    float area = 0;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += Vec2::Cross(polygon[j], polygon[i]);
    if (area < 0) std::reverse(convexClip_.begin(), convexClip_.end());
}

DrawList::Batch& DrawList::BatchFor(Texture* texture, bool blend, int newVertices) {
    Clip clip = clips_.empty() ? Clip{0, 0, 0, 0, true} : clips_.back();
    if (!batches_.empty()) {
        Batch& b = batches_.back();
        bool sameClip =
            b.clip.none == clip.none && (clip.none || (b.clip.x == clip.x && b.clip.y == clip.y &&
                                                       b.clip.w == clip.w && b.clip.h == clip.h));
        // Keep indices within what SDL accepts comfortably in one call.
        if (b.copyCount == 0 && b.texture == texture && b.blend == blend && sameClip &&
            b.vertexCount + newVertices < (1 << 20))
            return b;
    }
    batches_.push_back({texture, blend, clip, int(vertices_.size()), 0, int(indices_.size()), 0});
    return batches_.back();
}

void DrawList::Emit(std::span<const DrawVertex> vertices, std::span<const int> indices,
                    Texture* texture, bool transformed) {
    if (vertices.empty() || indices.empty() || ClippedAway()) return;
    if (!convexClip_.empty() && !transformed) return EmitClipped(vertices, indices, texture);
    if (!texture && FilledRect(vertices, indices, transformed)) return;
    bool blend = texture != nullptr;
    for (size_t i = 0; i < vertices.size() && !blend; ++i)
        blend = vertices[i].color.a < 1;
    Batch& b = BatchFor(texture, blend, int(vertices.size()));
    int base = int(vertices_.size()) - b.vertexStart;
    for (const DrawVertex& v : vertices) {
        Vec2 p = transformed ? v.pos : xf_.Apply(v.pos);
        vertices_.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    for (int i : indices)
        indices_.push_back(base + i);
    b.vertexCount += int(vertices.size());
    b.indexCount += int(indices.size());
    triangles_ += indices.size() / 3;
}

// Two triangles of one colour covering a rectangle on the target's axes become one filled
// rectangle: the software renderer fills a blended triangle through a scratch surface the size
// of its bounding box, so a HUD band as two triangles costs three times what its rectangle does.
bool DrawList::FilledRect(std::span<const DrawVertex> vertices, std::span<const int> indices,
                          bool transformed) {
    if (vertices.size() != 4 || indices.size() != 6) return false;
    Vec2 p[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(vertices[i].color == vertices[0].color)) return false;
        p[i] = transformed ? vertices[i].pos : xf_.Apply(vertices[i].pos);
    }
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (Vec2 q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    // Every corner once, and the two triangles cover the whole of it.
    int corners = 0;
    for (Vec2 q : p) {
        if ((q.x != x0 && q.x != x1) || (q.y != y0 && q.y != y1)) return false;
        corners |= 1 << ((q.x == x1 ? 1 : 0) + (q.y == y1 ? 2 : 0));
    }
    float area = 0;
    for (size_t t = 0; t < 6; t += 3) {
        Vec2 a = p[indices[t]], b = p[indices[t + 1]], c = p[indices[t + 2]];
        area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
    }
    if (corners != 15 || std::fabs(area - (x1 - x0) * (y1 - y0)) > 1e-3f * area) return false;
    float rx = std::round(x0), ry = std::round(y0);
    PushCopy({nullptr,
              {},
              {rx, ry, std::round(x1) - rx, std::round(y1) - ry},
              0,
              {0, 0},
              SDL_FLIP_NONE,
              ToSdl(vertices[0].color)});
    return true;
}

// Cuts each triangle by the convex clip (Sutherland-Hodgman) and emits what is left as fans.
void DrawList::EmitClipped(std::span<const DrawVertex> vertices, std::span<const int> indices,
                           Texture* texture) {
    clipV_.clear();
    clipI_.clear();
    static thread_local std::vector<DrawVertex> in, out;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        in.assign({vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]});
        for (size_t e = 0; e < convexClip_.size() && !in.empty(); ++e) {
            Vec2 a = convexClip_[e], b = convexClip_[(e + 1) % convexClip_.size()];
            out.clear();
            for (size_t i = 0; i < in.size(); ++i) {
                const DrawVertex& p = in[i];
                const DrawVertex& q = in[(i + 1) % in.size()];
                float dp = Vec2::Cross(b - a, p.pos - a), dq = Vec2::Cross(b - a, q.pos - a);
                if (dp >= 0) out.push_back(p);
                if ((dp >= 0) == (dq >= 0)) continue;
                // The crossing is computed from the edge's endpoints in one fixed order, so the
                // two triangles sharing an edge get the very same point and leave no crack.
                bool flip = p.pos.x > q.pos.x || (p.pos.x == q.pos.x && p.pos.y > q.pos.y);
                out.push_back(flip ? Mix(q, p, dq / (dq - dp)) : Mix(p, q, dp / (dp - dq)));
            }
            std::swap(in, out);
        }
        if (in.size() < 3) continue;
        int first = int(clipV_.size());
        for (auto& v : in)
            clipV_.push_back({xf_.Apply(v.pos), v.color, v.uv});
        for (size_t i = 1; i + 1 < in.size(); ++i)
            clipI_.insert(clipI_.end(), {first, first + int(i), first + int(i) + 1});
    }
    Emit(clipV_, clipI_, texture, true);
}

void DrawList::Triangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                         Texture* texture) {
    Emit(vertices, indices, texture, false);
}

Mesh DrawList::StartScratch() {
    scratchP_.clear();
    scratchI_.clear();
    return Mesh{scratchP_, scratchI_};
}

// Shape helpers tessellate into the scratch mesh and hand it over in one colour.
void DrawList::EmitScratch(Color c) {
    scratchV_.clear();
    for (Vec2 p : scratchP_)
        scratchV_.push_back({p, c, {}});
    Emit(scratchV_, scratchI_, nullptr, false);
}

void DrawList::FillRect(const Rect& r, Color c) {
    Mesh m = StartScratch();
    tess::Rect(m, r.center(), {r.w, r.h}, 0);
    EmitScratch(c);
}

void DrawList::FillRoundRect(const Rect& r, float radius, Color c) {
    Mesh m = StartScratch();
    tess::RoundRect(m, r.center(), {r.w, r.h}, radius, 0, ScaleOf(xf_));
    EmitScratch(c);
}

void DrawList::FillCircle(Vec2 center, float radius, Color c) {
    FillEllipse(center, {radius, radius}, c);
}

void DrawList::FillEllipse(Vec2 center, Vec2 radii, Color c) {
    Mesh m = StartScratch();
    tess::Ellipse(m, center, radii, 0, ScaleOf(xf_));
    EmitScratch(c);
}

void DrawList::FillPolygon(std::span<const Vec2> points, Color c) {
    Mesh m = StartScratch();
    tess::Polygon(m, points);
    EmitScratch(c);
}

void DrawList::Line(std::span<const Vec2> points, float width, Color c, bool closed) {
    Mesh m = StartScratch();
    tess::Polyline(m, points, width, closed);
    EmitScratch(c);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Color c) {
    const Vec2 pts[2] = {a, b};
    Line(pts, width, c);
}

void DrawList::Image(Texture* texture, const Rect& dst, Color tint, Rect uv) {
    const DrawVertex v[4] = {{{dst.x, dst.y}, tint, {uv.x, uv.y}},
                             {{dst.x + dst.w, dst.y}, tint, {uv.x + uv.w, uv.y}},
                             {{dst.x + dst.w, dst.y + dst.h}, tint, {uv.x + uv.w, uv.y + uv.h}},
                             {{dst.x, dst.y + dst.h}, tint, {uv.x, uv.y + uv.h}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Emit(v, idx, texture, false);
}

void DrawList::Sprite(const VectorSprite& sprite, const Affine2& spriteToDraw, Color tint,
                      bool flipX, bool flipY) {
    Affine2 m = spriteToDraw;
    if (flipX || flipY) m = m * Affine2::TRS({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    if (sprite.indices.empty() || ClippedAway()) return;
    if (sprites_) {
        if (CachedSprite(sprite, m, tint)) return;
        ++fallbacks_;
    }
    if (!convexClip_.empty()) {
        scratchV_.clear();
        for (size_t i = 0; i < sprite.positions.size(); ++i)
            scratchV_.push_back({m.Apply(sprite.positions[i]), sprite.colors[i] * tint, {}});
        return Emit(scratchV_, sprite.indices, nullptr, false);
    }
    // The common case writes straight into the frame's buffers.
    Affine2 full = xf_ * m;
    for (const VectorSprite::Run& run : sprite.runs) {
        Batch& b = BatchFor(nullptr, run.translucent || tint.a < 1, run.vertexCount);
        int base = int(vertices_.size()) - b.vertexStart - run.vertexStart;
        for (int i = run.vertexStart; i < run.vertexStart + run.vertexCount; ++i) {
            Vec2 p = full.Apply(sprite.positions[size_t(i)]);
            vertices_.push_back({{p.x, p.y}, ToSdl(sprite.colors[size_t(i)] * tint), {0, 0}});
        }
        for (int i = run.indexStart; i < run.indexStart + run.indexCount; ++i)
            indices_.push_back(base + sprite.indices[size_t(i)]);
        b.vertexCount += run.vertexCount;
        b.indexCount += run.indexCount;
        triangles_ += size_t(run.indexCount / 3);
    }
}

void DrawList::PushCopy(const Copy& copy) {
    Clip clip = clips_.empty() ? Clip{0, 0, 0, 0, true} : clips_.back();
    bool joins = false;
    if (!batches_.empty()) {
        const Batch& b = batches_.back();
        joins = b.copyCount > 0 && b.clip.none == clip.none &&
                (clip.none || (b.clip.x == clip.x && b.clip.y == clip.y && b.clip.w == clip.w &&
                               b.clip.h == clip.h));
    }
    if (!joins) batches_.push_back({nullptr, true, clip, 0, 0, 0, 0, int(copies_.size()), 0});
    copies_.push_back(copy);
    ++batches_.back().copyCount;
}

void DrawList::TexturedQuad(Texture* texture, const Vec2 corners[4], const Rect& uv, Color tint) {
    const DrawVertex v[4] = {{corners[0], tint, {uv.x, uv.y}},
                             {corners[1], tint, {uv.x + uv.w, uv.y}},
                             {corners[2], tint, {uv.x + uv.w, uv.y + uv.h}},
                             {corners[3], tint, {uv.x, uv.y + uv.h}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Emit(v, idx, texture, false);
}

namespace {
float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
}  // namespace

// A sprite wholly outside the clip (a store page scrolled away, a hero off the screen) is
// neither rasterised nor copied: its texture would only take the cache's room.
bool DrawList::OutsideClip(const VectorSprite& sprite, const Affine2& full) const {
    float x0 = 0, y0 = 0, x1 = float(width_), y1 = float(height_);
    if (!clips_.empty() && !clips_.back().none) {
        const Clip& c = clips_.back();
        x0 = std::max(x0, float(c.x)), y0 = std::max(y0, float(c.y));
        x1 = std::min(x1, float(c.x + c.w)), y1 = std::min(y1, float(c.y + c.h));
    }
    const Vec2 lo = sprite.extentMin, hi = sprite.extentMax;
    const Vec2 corners[4] = {full.Apply(lo), full.Apply({hi.x, lo.y}), full.Apply(hi),
                             full.Apply({lo.x, hi.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // A pixel of slack for the texture's padding and rounding.
    return maxX < x0 - 2 || minX > x1 + 2 || maxY < y0 - 2 || minY > y1 + 2;
}

// The sprite's texture placed by the columns of the full transform: their lengths are the scale
// along each of the sprite's axes, their directions a rotation, possibly mirrored. A copy cannot
// shear: columns not at right angles (a turned child of a parent stretched on one axis), and any
// sprite under a convex clip, are a textured quad instead, exact for any affine map but several
// times slower than a copy in the software renderer.
bool DrawList::CachedSprite(const VectorSprite& sprite, const Affine2& m, Color tint) {
    Affine2 full = xf_ * m;
    Vec2 col0{full.a, full.b}, col1{full.c, full.d};
    float sx = Length(col0), sy = Length(col1);
    if (!(sx > 0 && sy > 0)) return true;  // squashed to nothing
    if (OutsideClip(sprite, full)) return true;
    bool sheared = std::fabs(col0.x * col1.x + col0.y * col1.y) > 1e-3f * sx * sy;
    // Texture x runs along the sprite's x, texture y down along its -y.
    Vec2 u = col0 * (1 / sx), v = col1 * (-1 / sy);
    bool mirrored = u.x * v.y - u.y * v.x < 0;
    Vec2 axis = mirrored ? u * -1.0f : u;
    bool turned = std::fabs(axis.y) > 1e-5f || axis.x < 0;
    // Mirrored and unturned (an enemy facing the hero): a mirrored texture copied as it is,
    // since a flipped copy costs the software renderer a rotated surface each time.
    bool mirroredTexture = mirrored && !turned && !sheared && convexClip_.empty();
    const SpriteCache::Entry* e = sprites_->Get(sprite, sx, sy, mirroredTexture);
    if (!e) return false;
    if (!convexClip_.empty() || sheared) {
        // Texel corners back in sprite units, then into the current space.
        auto corner = [&](int tx, int ty) {
            return m.Apply(
                {float(tx - e->originX) / e->scaleX, float(e->originY - ty) / e->scaleY});
        };
        const Vec2 q[4] = {corner(0, 0), corner(e->width, 0), corner(e->width, e->height),
                           corner(0, e->height)};
        TexturedQuad(e->texture, q, {0, 0, 1, 1}, tint);
        return true;
    }
    bool flip = mirrored && !mirroredTexture;
    float kx = sx / e->scaleX, ky = sy / e->scaleY;
    float w = float(e->width) * kx, h = float(e->height) * ky;
    float cx = float(e->originX) * kx, cy = float(e->originY) * ky;
    if (flip) cx = w - cx;  // SDL mirrors within the destination rectangle
    Copy c{e->texture,
           {0, 0, e->width, e->height},
           {full.tx - cx, full.ty - cy, w, h},
           0,
           {cx, cy},
           flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
           ToSdl(tint)};
    if (turned) {
        c.angle = std::atan2(axis.y, axis.x) * kRad2Deg;
    } else {
        // Unturned: whole pixels, the way the software blitter would truncate them anyway.
        float x0 = std::round(c.dst.x), y0 = std::round(c.dst.y);
        c.dst = {x0, y0, std::round(c.dst.x + w) - x0, std::round(c.dst.y + h) - y0};
    }
    PushCopy(c);
    return true;
}

void DrawList::SpriteInRect(const VectorSprite& sprite, const Rect& dst, Color tint,
                            bool preserveAspect) {
    Vec2 size = sprite.size();
    if (size.x <= 0 || size.y <= 0) return;
    if (sprite.sliced() && !preserveAspect) return SlicedSprite(sprite, dst, tint);
    float sx = dst.w / size.x, sy = dst.h / size.y;
    float ox = dst.x, oy = dst.y;
    if (preserveAspect) {
        float s = std::min(sx, sy);
        ox += (dst.w - size.x * s) * 0.5f;
        oy += (dst.h - size.y * s) * 0.5f;
        sx = sy = s;
    }
    // Sprite units are y up, drawing pixels y down.
    Affine2 m{sx, 0, 0, -sy, ox - sprite.boundsMin.x * sx, oy + sprite.boundsMax.y * sy};
    Sprite(sprite, m, tint);
}

namespace {
// One axis of a nine-slice: sprite coordinate to drawing coordinate.
struct SliceAxis {
    float lo, hi, edgeLo, edgeHi, from, to, k;
    SliceAxis(float lo_, float hi_, float eLo, float eHi, float from_, float to_)
        : lo(lo_), hi(hi_), edgeLo(eLo), edgeHi(eHi), from(from_), to(to_) {
        float room = std::fabs(to - from);
        k = DrawList::kSlicePixelsPerUnit;
        if (edgeLo + edgeHi > 0) k = std::min(k, room / (edgeLo + edgeHi));
    }
    float Map(float v) const {
        float dir = to >= from ? 1.0f : -1.0f;
        if (v <= lo + edgeLo) return from + dir * (v - lo) * k;
        if (v >= hi - edgeHi) return to - dir * (hi - v) * k;
        float middle = hi - lo - edgeLo - edgeHi;
        float a = from + dir * edgeLo * k, b = to - dir * edgeHi * k;
        return middle > 0 ? a + (b - a) * (v - lo - edgeLo) / middle : a;
    }
};
}  // namespace

// Nine parts of the sprite's texture rasterised at the edges' scale: corners copied as they are,
// edges stretched along their length, the middle both ways. Needs a transform without rotation.
bool DrawList::CachedSlices(const VectorSprite& sprite, const Rect& dst, Color tint) {
    if (xf_.b != 0 || xf_.c != 0 || xf_.a <= 0 || xf_.d <= 0) return false;
    SliceAxis x(sprite.boundsMin.x, sprite.boundsMax.x, sprite.border[0], sprite.border[2], dst.x,
                dst.x + dst.w);
    SliceAxis y(sprite.boundsMin.y, sprite.boundsMax.y, sprite.border[1], sprite.border[3],
                dst.y + dst.h, dst.y);
    if (!(x.k > 0 && y.k > 0)) return true;  // no room at all
    const SpriteCache::Entry* e = sprites_->Get(sprite, x.k * xf_.a, y.k * xf_.d);
    if (!e) return false;
    // Cuts in sprite units, in texel order (x left to right, y top to bottom), then in texels and
    // in the current space.
    float xCut[4] = {-float(e->originX) / e->scaleX, x.lo + x.edgeLo,
                     std::max(x.lo + x.edgeLo, x.hi - x.edgeHi),
                     float(e->width - e->originX) / e->scaleX};
    float yCut[4] = {float(e->originY) / e->scaleY, y.hi - y.edgeHi,
                     std::min(y.hi - y.edgeHi, y.lo + y.edgeLo),
                     float(e->originY - e->height) / e->scaleY};
    int tx[4], ty[4];
    float dx[4], dy[4];
    for (int i = 0; i < 4; ++i) {
        tx[i] = std::clamp(int(std::lround(xCut[i] * e->scaleX)) + e->originX, 0, e->width);
        ty[i] = std::clamp(e->originY - int(std::lround(yCut[i] * e->scaleY)), 0, e->height);
        dx[i] = x.Map(xCut[i]);
        dy[i] = y.Map(yCut[i]);
    }
    // The inner cuts sit where each border ends, taken from its own side: when the borders meet
    // (a bar as high as its two borders) both cuts are one sprite coordinate and Map alone would
    // send both to the same side.
    float dirX = x.to >= x.from ? 1.0f : -1.0f, dirY = y.to >= y.from ? 1.0f : -1.0f;
    dx[1] = x.from + dirX * x.edgeLo * x.k, dx[2] = x.to - dirX * x.edgeHi * x.k;
    dy[1] = y.to - dirY * y.edgeHi * y.k, dy[2] = y.from + dirY * y.edgeLo * y.k;
    tx[0] = ty[0] = 0, tx[3] = e->width, ty[3] = e->height;
    // Whole target pixels shared by neighbouring parts, so no seam opens between them.
    float px[4], py[4];
    for (int i = 0; i < 4; ++i) {
        px[i] = std::round(xf_.a * dx[i] + xf_.tx);
        py[i] = std::round(xf_.d * dy[i] + xf_.ty);
    }
    // Source spans per part; a middle with no texels (the edges meet, as on a bar as high as its
    // two borders) stretches the one row or column at the cut, as the triangles would.
    int sx[3][2], sy[3][2];
    for (int i = 0; i < 3; ++i) {
        sx[i][0] = tx[i], sx[i][1] = tx[i + 1];
        sy[i][0] = ty[i], sy[i][1] = ty[i + 1];
    }
    if (sx[1][1] <= sx[1][0]) sx[1][0] = std::min(tx[1], e->width - 1), sx[1][1] = sx[1][0] + 1;
    if (sy[1][1] <= sy[1][0]) sy[1][0] = std::min(ty[1], e->height - 1), sy[1][1] = sy[1][0] + 1;
    SDL_Color mod = ToSdl(tint);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{sx[i][0], sy[j][0], sx[i][1] - sx[i][0], sy[j][1] - sy[j][0]};
            if (src.w <= 0 || src.h <= 0 || px[i + 1] <= px[i] || py[j + 1] <= py[j]) continue;
            if (!convexClip_.empty()) {
                const Vec2 q[4] = {
                    {dx[i], dy[j]}, {dx[i + 1], dy[j]}, {dx[i + 1], dy[j + 1]}, {dx[i], dy[j + 1]}};
                float fw = float(e->width), fh = float(e->height);
                TexturedQuad(
                    e->texture, q,
                    {float(src.x) / fw, float(src.y) / fh, float(src.w) / fw, float(src.h) / fh},
                    tint);
                continue;
            }
            PushCopy({e->texture,
                      src,
                      {px[i], py[j], px[i + 1] - px[i], py[j + 1] - py[j]},
                      0,
                      {0, 0},
                      SDL_FLIP_NONE,
                      mod});
        }
    return true;
}

void DrawList::SlicedSprite(const VectorSprite& sprite, const Rect& dst, Color tint) {
    if (ClippedAway()) return;
    if (sprites_) {
        if (CachedSlices(sprite, dst, tint)) return;
        ++fallbacks_;
    }
    // Sprite y runs up, drawing y down: the bottom edge maps to the rectangle's bottom.
    SliceAxis x(sprite.boundsMin.x, sprite.boundsMax.x, sprite.border[0], sprite.border[2], dst.x,
                dst.x + dst.w);
    SliceAxis y(sprite.boundsMin.y, sprite.boundsMax.y, sprite.border[1], sprite.border[3],
                dst.y + dst.h, dst.y);
    scratchV_.clear();
    for (size_t i = 0; i < sprite.positions.size(); ++i) {
        Vec2 p = sprite.positions[i];
        scratchV_.push_back({{x.Map(p.x), y.Map(p.y)}, sprite.colors[i] * tint, {}});
    }
    Emit(scratchV_, sprite.indices, nullptr, false);
}

void DrawList::Text(std::string_view utf8, const Rect& rect, const TextStyle& style) {
    if (!text_ || utf8.empty()) return;
    float scale = ScaleOf(xf_);
    if (scale <= 0) return;
    int pixelSize = std::max(1, int(std::lround(style.size * scale)));
    int wrap = style.wrap ? std::max(1, int(std::lround(rect.w * scale))) : 0;
    int ring = style.outline > 0 ? std::max(1, int(std::lround(style.outline * scale))) : 0;
    const TextCache::Entry* e = text_->Get(utf8, pixelSize, wrap, ring);
    if (!e || !e->texture) return;
    // A ring's texture is larger by its width on every side: laid out as the glyphs, then
    // moved out by that width.
    float pad = float(ring) / scale;
    float w = e->width / scale - 2 * pad, h = e->height / scale - 2 * pad;
    int col = int(style.align) % 3, row = int(style.align) / 3;
    float x = rect.x + (rect.w - w) * 0.5f * float(col) - pad;
    float y = rect.y + (rect.h - h) * 0.5f * float(row) - pad;
    w += 2 * pad;
    h += 2 * pad;
    // Whole pixels keep glyphs crisp when the transform is a plain scale.
    if (xf_.b == 0 && xf_.c == 0) {
        Vec2 p = xf_.Apply({x, y});
        Vec2 snapped{std::round(p.x), std::round(p.y)};
        Vec2 back = xf_.Inverse().Apply(snapped);
        x = back.x, y = back.y;
    }
    Image(e->texture, {x, y, w, h}, style.color);
}

Vec2 DrawList::MeasureText(std::string_view utf8, float size, float wrapWidth) {
    if (!text_ || utf8.empty()) return {};
    float scale = ScaleOf(xf_);
    if (scale <= 0) return {};
    int pixelSize = std::max(1, int(std::lround(size * scale)));
    int wrap = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * scale))) : 0;
    Vec2 px = text_->Measure(utf8, pixelSize, wrap);
    return px / scale;
}

void DrawList::Flush() {
    for (const Batch& b : batches_) {
        SDL_Rect r{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
        backend_->SetClip(b.clip.none ? nullptr : &r);
        if (b.copyCount > 0) {
            for (int i = b.copyStart; i < b.copyStart + b.copyCount; ++i)
                backend_->Copy(copies_[size_t(i)]);
            continue;
        }
        backend_->Triangles(
            b.texture, b.blend,
            std::span<const SDL_Vertex>(vertices_.data() + b.vertexStart, size_t(b.vertexCount)),
            std::span<const int>(indices_.data() + b.indexStart, size_t(b.indexCount)));
    }
    backend_->EndBatches();
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    copies_.clear();
}

}  // namespace eng
