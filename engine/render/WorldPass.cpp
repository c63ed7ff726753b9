/*
 * Draws the world part of one scene: the lists of cameras and drawables are filtered by scene and
 * active state, and the remaining drawables are sorted and drawn through one camera matrix.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace eng {

Camera* WorldPass::CameraOf(Scene& scene) {
    for (Camera* c : Camera::All())
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled()) return c;
    return nullptr;
}

void WorldPass::Draw(Scene& scene, const Camera& camera, DrawList& list) {
    items_.clear();
    for (Drawable* d : Drawable::All())
        if (&d->gameObject().scene() == &scene && d->isActiveAndEnabled())
            items_.push_back({d->sortingLayer(), d->sortingOrder, d->sequence(), d});
    // std::sort is not stable, so the sequence settles ties; without it, drawables with equal
    // layer and order could swap places between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    Affine2 toScreen = camera.WorldToScreenMatrix(list.width(), list.height());
    float ppu = camera.PixelsPerUnit(list.height());
    for (const Item& it : items_)
        it.drawable->Draw(list, toScreen, ppu);
}

}  // namespace eng
