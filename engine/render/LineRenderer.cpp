/*
 * Turns a list of points into a coloured triangle strip on the draw list. Draw maps the points to
 * screen space and gives each a width and colour; DrawStrip then cuts the segments, meshes them
 * and submits the triangles. Both work in one static set of buffers, so calls must not overlap
 * across threads.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellate.h"

namespace eng {

namespace {
struct StripScratch {
    std::vector<Vec2> pos, screen, fine;
    std::vector<float> fineWidths;
    std::vector<Color> fineColors;
    std::vector<int> idx;
    std::vector<DrawVertex> verts;
    std::vector<float> widths;
    std::vector<Color> colors;
};
StripScratch& Scratch() {
    static StripScratch s;
    return s;
}
}  // namespace

// Widths and colours are read by point index without a check, so both need at least as many
// entries as pts.
void DrawStrip(DrawList& list, const std::vector<Vec2>& pts, const std::vector<float>& widths,
               const std::vector<Color>& colors, bool roundCaps, bool loop) {
    if (pts.size() < 2) return;
    StripScratch& s = Scratch();
    // Long segments are cut into short pieces: the software renderer fills a triangle by
    // walking its whole bounding box, which for a long diagonal aim line is most of the screen.
    constexpr float kPiecePixels = 48;
    s.fine.clear();
    s.fineWidths.clear();
    s.fineColors.clear();
    size_t segments = loop ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i <= segments; ++i) {
        size_t k = i % pts.size();
        if (i == segments && loop) break;  // the strip closes itself
        s.fine.push_back(pts[k]);
        s.fineWidths.push_back(widths[k]);
        s.fineColors.push_back(colors[k]);
        if (i == segments) break;
        size_t next = (k + 1) % pts.size();
        // Rounds down: a 100-pixel segment gives 2 pieces of 50, with one point added at t = 0.5,
        // and one below 96 pixels stays whole.
        int pieces = int((pts[next] - pts[k]).Length() / kPiecePixels);
        for (int j = 1; j < pieces; ++j) {
            float t = float(j) / float(pieces);
            s.fine.push_back(pts[k] + (pts[next] - pts[k]) * t);
            s.fineWidths.push_back(Lerp(widths[k], widths[next], t));
            s.fineColors.push_back(Color::Lerp(colors[k], colors[next], t));
        }
    }
    s.pos.clear();
    s.idx.clear();
    Mesh mesh{s.pos, s.idx};
    tess::Strip(mesh, s.fine, s.fineWidths, loop);
    s.verts.clear();
    // The strip's vertices are taken as two per fine point, in order: vertices 6 and 7 get the
    // colour of point 3.
    for (size_t i = 0; i < s.pos.size(); ++i)
        s.verts.push_back({s.pos[i], s.fineColors[i / 2], {}});
    list.Triangles(s.verts, s.idx);
    if (roundCaps && !loop) {
        list.FillCircle(pts.front(), widths.front() * 0.5f, colors.front());
        list.FillCircle(pts.back(), widths.back() * 0.5f, colors.back());
    }
}

void LineRenderer::Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) {
    if (points.size() < 2) return;
    StripScratch& s = Scratch();
    Affine2 m = useWorldSpace ? worldToScreen : worldToScreen * transform().LocalToWorld();
    s.screen.clear();
    for (const Vec3& p : points)
        s.screen.push_back(m.Apply(p.xy()));
    // Width and colour follow the distance along the line, not the point index.
    float total = 0;
    for (size_t i = 1; i < s.screen.size(); ++i)
        total += (s.screen[i] - s.screen[i - 1]).Length();
    s.widths.clear();
    s.colors.clear();
    float run = 0;
    for (size_t i = 0; i < s.screen.size(); ++i) {
        if (i > 0) run += (s.screen[i] - s.screen[i - 1]).Length();
        // Points at 0, 30 and 120 pixels get t = 0, 0.25 and 1; when all coincide, the start
        // values are used. A loop's closing segment is not counted: it blends back from end to
        // start.
        float t = total > 0 ? run / total : 0;
        s.widths.push_back(Lerp(startWidth, endWidth, t) * pixelsPerUnit);
        s.colors.push_back(Color::Lerp(startColor, endColor, t));
    }
    // DrawStrip reuses the scratch's mesh buffers, not these.
    DrawStrip(list, s.screen, s.widths, s.colors, roundCaps, loop);
}

}  // namespace eng
