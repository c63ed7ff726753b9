/*
 * Sizes an image to its sprite and draws it. Draw takes the fill's pieces in a unit square, maps
 * them into drawnRect and passes them on with the sprite or, when there is none, as plain
 * triangles. The rectangle is worked out afresh on each draw.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSprites.h"

namespace eng {

void Image::SetNativeSize() {
    Vec2 size;
    RectTransform* rt = rectTransform();
    if (!rt || sprite.empty() || !UiSpriteSize(sprite, size)) return;
    // The size is made by sizeDelta alone: anchors collapse to their centre, as an authored native
    // size expects, and the pivot keeps its place.
    Vec2 anchorCentre = (rt->anchorMin + rt->anchorMax) * 0.5f;
    UiRect parentRect{};
    if (auto* parent = dynamic_cast<RectTransform*>(rt->parent()))
        parentRect = UiLayout::LocalRect(*parent);
    // The reference is taken before and after the anchors collapse and the difference goes into
    // anchoredPosition: one that drops from 300 to 200 adds 100, so the sum stays put.
    Vec2 refBefore = UiLayout::AnchorReference(*rt, parentRect);
    rt->anchorMin = rt->anchorMax = anchorCentre;
    Vec2 refAfter = UiLayout::AnchorReference(*rt, parentRect);
    rt->anchoredPosition += refBefore - refAfter;
    rt->sizeDelta = size;
}

UiRect Image::drawnRect() const {
    UiRect r = rect();
    Vec2 native;
    if (!preserveAspect || sprite.empty() || !UiSpriteSize(sprite, native) || native.x <= 0 ||
        native.y <= 0)
        return r;
    Vec2 size = r.size();
    // The smaller ratio makes both sides fit: a 2 by 1 sprite in a 100 by 100 rectangle becomes
    // 100 by 50.
    float scale = std::min(size.x / native.x, size.y / native.y);
    Vec2 fitted = native * scale;
    Vec2 c = r.center();
    return {c - fitted * 0.5f, c + fitted * 0.5f};
}

void Image::Draw(UiPainter& painter) const {
    Color c = drawColor();
    if (c.a <= 0) return;
    UiRect r = drawnRect();
    Vec2 size = r.size();
    if (size.x == 0 || size.y == 0) return;
    Affine2 localToScreen = UiLayout::LocalToScreen(transform());
    // The fill's pieces, from the picture's unit square to the element's local space.
    FillPieces pieces = FillPolygons(type == Type::Filled ? fill : FillSettings{});
    if (pieces.count == 0) return;
    Affine2 unitToLocal{size.x, 0, 0, size.y, r.min.x, r.min.y};
    for (int i = 0; i < pieces.count; ++i)
        for (int k = 0; k < pieces.pieces[i].count; ++k)
            pieces.pieces[i].points[k] = unitToLocal.Apply(pieces.pieces[i].points[k]);
    if (!sprite.empty()) {
        // The painter gets the element's rectangle with preserveAspect, while the pieces already
        // lie in the fitted one.
        painter.Sprite(sprite, rect(), localToScreen, c, preserveAspect,
                       type == Type::Filled ? &pieces : nullptr);
        return;
    }
    // Each convex polygon becomes a fan from its first point: 5 points give 3 triangles. The array
    // has room for eight triangles over all pieces.
    Vec2 tris[3 * 4 * 2];
    size_t n = 0;
    for (int i = 0; i < pieces.count; ++i) {
        const ConvexPolygon& poly = pieces.pieces[i];
        for (int k = 1; k + 1 < poly.count; ++k) {
            tris[n++] = localToScreen.Apply(poly.points[0]);
            tris[n++] = localToScreen.Apply(poly.points[k]);
            tris[n++] = localToScreen.Apply(poly.points[k + 1]);
        }
    }
    painter.Triangles(tris, n, c);
}

}  // namespace eng
