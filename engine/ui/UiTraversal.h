#pragma once
#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class Scene;

// The order UI is drawn in, which is also the order (reversed) the pointer looks for targets in.
struct UiTraversal {
    // Shown canvases that head a draw list (root canvases, and nested ones that override the
    // sorting), bottom to top: by sort order, then in hierarchy order.
    static void DrawnCanvases(Scene& scene, std::vector<Canvas*>& out);

    // Calls visit(GameObject&, const UiRect* clip) for the canvas's object and every active element
    // below it in draw order (parents before children, siblings in order), with the screen
    // rectangle masks clip it to (null: unclipped). Hidden nested canvases and those that draw in a
    // list of their own are left out, with everything below them.
    template <class Visit>
    static void Walk(Canvas& canvas, Visit&& visit) {
        WalkObject(canvas.gameObject(), nullptr, visit);
    }

  private:
    template <class Visit>
    static void WalkObject(GameObject& o, const UiRect* clip, Visit& visit) {
        visit(o, clip);
        UiRect mine;
        const UiRect* childClip = clip;
        if (RectMask* m = o.GetComponent<RectMask>(); m && m->enabled() && o.rectTransform()) {
            mine = UiLayout::ScreenBounds(*o.rectTransform());
            if (clip) {
                mine.min = {std::max(mine.min.x, clip->min.x), std::max(mine.min.y, clip->min.y)};
                mine.max = {std::min(mine.max.x, clip->max.x), std::min(mine.max.y, clip->max.y)};
            }
            childClip = &mine;
        }
        const Transform& t = o.transform();
        for (size_t i = 0; i < t.childCount(); ++i) {
            GameObject& child = t.GetChild(i)->gameObject();
            if (!child.activeInHierarchy()) continue;
            if (Canvas* c = child.GetComponent<Canvas>();
                c && (!c->enabled() || c->overrideSorting))
                continue;
            WalkObject(child, childClip, visit);
        }
    }
};

}  // namespace eng
