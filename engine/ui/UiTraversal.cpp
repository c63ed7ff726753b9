#include "engine/ui/UiTraversal.h"

#include "engine/object/Scene.h"

namespace eng {

namespace {
void Collect(GameObject& o, std::vector<Canvas*>& out) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) {
        if (!c->enabled()) return;  // nothing below a hidden canvas shows
        if ((c->overrideSorting || c->isRootCanvas()) && c->IsShown()) out.push_back(c);
    }
    const Transform& t = o.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        Collect(t.GetChild(i)->gameObject(), out);
}
}  // namespace

void UiTraversal::DrawnCanvases(Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (GameObject* root : scene.roots())
        Collect(*root, out);
    // Insertion sort: stable, and no allocation for the handful of canvases there are.
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        for (; j > 0 && out[j - 1]->sortOrder > c->sortOrder; --j)
            out[j] = out[j - 1];
        out[j] = c;
    }
}

}  // namespace eng
