/*
 * Turns the frame's pointer events into handler calls, and finds buttons by path. Process lays the
 * scene out, then passes each event to PointerDown, PointerMove or PointerUp, which share
 * gPointer, so one pointer is tracked at a time. A press picks its receivers with Raycast, which
 * returns the topmost hit, and FindHandler, which climbs from there to the nearest handler.
 * FindButton casts the same ray at a button's centre, so it accepts only a button that a press
 * there would reach.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/object/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

namespace {

// A pointer moved this far (canvas units) from where it went down is dragging.
constexpr float kDragThreshold = 20;

struct Handler {
    Ref<Component> component;
    PointerHandler* handler = nullptr;
    // The raw handler pointer is handed out only while the component reference still resolves, so
    // a component destroyed between events reads as null. Two empty handlers never compare equal.
    PointerHandler* get() const { return component ? handler : nullptr; }
    bool operator==(const Handler& o) const { return get() && get() == o.get(); }
};

struct PointerState {
    Scene* scene = nullptr;
    bool down = false;
    bool eligibleForClick = false;
    bool dragging = false;
    Vec2 pressPosition, lastPosition;
    float dragThreshold = kDragThreshold;
    Handler press, drag;
};

PointerState gPointer;

struct Target {
    GameObject* object;
    UiRect clip;
    bool clipped;
};
// Scratch lists refilled by each Raycast; they keep their capacity between calls.
std::vector<Canvas*> gCanvases;
std::vector<Target> gTargets;

bool HitsObject(GameObject& o, Vec2 screen) {
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* g = GameObject::As<Graphic>(c.get());
        bool isScroller = c->HasKind(ComponentKind::PageScroller);
        if (!(g && g->raycastTarget) && !isScroller) continue;
        Vec2 local;
        if (!UiLayout::ScreenToLocal(o.transform(), screen, local)) continue;
        // A graphic decides for itself what counts as a hit; a scroller without one catches the
        // pointer over its whole rectangle.
        if (g ? g->Raycast(local)
              : o.rectTransform() && UiLayout::LocalRect(*o.rectTransform()).Contains(local))
            return true;
    }
    return false;
}

// Starts at the hit object and climbs, so a press on a label inside a button reaches the button.
// With forDrag, handlers that don't take drags are passed over, so press and drag can go to
// different elements.
Handler FindHandler(GameObject* hit, bool forDrag) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && (!forDrag || h->HandlesDrag())) return {Ref<Component>(c.get()), h};
        }
    }
    return {};
}

float ScaleOf(GameObject* o) {
    const Canvas* c = o ? o->GetComponentInParent<Canvas>() : nullptr;
    return c ? c->scaleFactor() : 1.0f;
}

PointerEventData EventAt(Vec2 screen) {
    return {screen, gPointer.pressPosition, screen - gPointer.lastPosition};
}

void PointerDown(Scene& scene, Vec2 screen) {
    GameObject* hit = EventSystem::Raycast(scene, screen);
    gPointer.down = true;
    gPointer.eligibleForClick = true;
    gPointer.dragging = false;
    gPointer.pressPosition = gPointer.lastPosition = screen;
    gPointer.press = FindHandler(hit, false);
    gPointer.drag = FindHandler(hit, true);
    // Converts the threshold to screen pixels: on a canvas scaled by 1.5, 20 units become 30
    // pixels.
    gPointer.dragThreshold = kDragThreshold * ScaleOf(hit);
    if (PointerHandler* h = gPointer.press.get()) h->OnPointerDown(EventAt(screen));
}

void PointerMove(Vec2 screen) {
    if (!gPointer.down) return;
    // Built before lastPosition moves on, or the event's delta would be zero.
    PointerEventData e = EventAt(screen);
    gPointer.lastPosition = screen;
    if (!gPointer.dragging && gPointer.drag.get() &&
        (screen - gPointer.pressPosition).Length() >= gPointer.dragThreshold) {
        gPointer.dragging = true;
        // When one handler takes both, it keeps its press and gets no early release; the dragging
        // flag alone then rules out the click.
        if (!(gPointer.press == gPointer.drag)) {
            // The drag takes the pointer from the pressed element: it is released, unclicked.
            if (PointerHandler* h = gPointer.press.get()) h->OnPointerUp(e);
            gPointer.press = {};
            gPointer.eligibleForClick = false;
        }
        gPointer.drag.get()->OnBeginDrag(e);
        return;
    }
    if (gPointer.dragging)
        if (PointerHandler* h = gPointer.drag.get()) h->OnDrag(e);
}

void PointerUp(Scene& scene, Vec2 screen) {
    if (!gPointer.down) return;
    // The release counts as a move first, so a jump since the last event can still start a drag
    // and cancel the click. The release event built next therefore has a zero delta.
    PointerMove(screen);
    PointerEventData e = EventAt(screen);
    Handler press = gPointer.press, drag = gPointer.drag;
    bool click = gPointer.eligibleForClick && !gPointer.dragging;
    bool dragging = gPointer.dragging;
    // The shared state is cleared before the calls below, which work on the local copies.
    gPointer.down = gPointer.dragging = false;
    gPointer.press = gPointer.drag = {};
    if (PointerHandler* h = press.get()) {
        h->OnPointerUp(e);
        // A click needs the release to land on the handler that was pressed; sliding off gives a
        // release only. The handler is fetched again because OnPointerUp may have destroyed its
        // component.
        if (click && FindHandler(EventSystem::Raycast(scene, screen), false) == press)
            if (PointerHandler* still = press.get()) still->OnPointerClick(e);
    }
    if (dragging)
        if (PointerHandler* h = drag.get()) h->OnEndDrag(e);
}

}  // namespace

void EventSystem::Reset() {
    gPointer = PointerState{};
}

void EventSystem::Process(Scene& scene) {
    // A change of scene forgets the press in progress without calling its handlers.
    if (gPointer.scene != &scene) {
        Reset();
        gPointer.scene = &scene;
    }
    UiLayout::LayoutScene(scene);
    const auto& events = Input::pointerEvents();
    for (size_t i = 0; i < events.size(); ++i) {
        PointerEvent e = events[i];
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // A second press without a release ends the first one where the pointer was last
                // seen.
                if (gPointer.down) PointerUp(scene, gPointer.lastPosition);
                PointerDown(scene, e.screen);
                break;
            case PointerEvent::Kind::Move:
                PointerMove(e.screen);
                break;
            case PointerEvent::Kind::Up:
                PointerUp(scene, e.screen);
                break;
        }
    }
}

GameObject* EventSystem::Raycast(Scene& scene, Vec2 screen) {
    // Nothing off the screen can be touched (a page of a scroller resting elsewhere, say).
    if (screen.x < 0 || screen.y < 0 || screen.x >= float(Screen::width) ||
        screen.y >= float(Screen::height))
        return nullptr;
    UiTraversal::DrawnCanvases(scene, gCanvases);
    // Both loops run backwards through the draw order, so what is drawn last is tested first.
    for (size_t ci = gCanvases.size(); ci-- > 0;) {
        gTargets.clear();
        UiTraversal::Walk(*gCanvases[ci], [](GameObject& o, const UiRect* clip) {
            gTargets.push_back({&o, clip ? *clip : UiRect{}, clip != nullptr});
        });
        for (size_t i = gTargets.size(); i-- > 0;) {
            const Target& t = gTargets[i];
            if (t.clipped && !t.clip.Contains(screen)) continue;
            if (HitsObject(*t.object, screen)) return t.object;
        }
    }
    return nullptr;
}

namespace {

// Splits "Screen/Panel/ButtonOk" into its names; the last is the button's.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // At the last name slash is npos and substr cuts the huge length to what remains. An empty
        // path still yields one empty name, so the result is never empty.
        names.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return names;
}

// True when the ancestors' names hold `chain` in order, nearest last (gaps allowed).
bool HasAncestors(const GameObject& o, const std::vector<std::string_view>& chain) {
    // For Screen/Panel and the ancestors Panel, Box, Screen, want goes from 2 to 1 at Panel, stays
    // there at Box and reaches 0 at Screen. An empty chain matches any object.
    size_t want = chain.size();
    for (const Transform* t = o.transform().parent(); t && want > 0; t = t->parent())
        if (t->gameObject().name == chain[want - 1]) --want;
    return want == 0;
}

}  // namespace

std::string EventSystem::PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

GameObject* EventSystem::FindButton(Scene& scene, std::string_view path, std::string& whyNot) {
    UiLayout::LayoutScene(scene);
    std::vector<std::string_view> chain = SplitPath(path);
    std::string_view name = chain.back();
    chain.pop_back();
    std::vector<Button*> buttons;
    for (GameObject* root : scene.roots())
        root->GetComponentsInChildren<Button>(buttons, true);
    bool hidden = false, inert = false;
    std::string coveredBy;
    std::vector<GameObject*> reachable;
    for (Button* b : buttons) {
        GameObject& o = b->gameObject();
        if (o.name != name || o.destroyed() || !HasAncestors(o, chain)) continue;
        const Canvas* canvas = o.GetComponentInParent<Canvas>();
        if (!o.activeInHierarchy() || !canvas || !canvas->IsShown()) {
            hidden = true;
            continue;
        }
        if (!b->enabled() || !b->interactable()) {
            inert = true;
            continue;
        }
        // Tests only the centre: a button covered there counts as covered even if its edges are
        // free.
        GameObject* hit = Raycast(scene, ScreenCenterOf(o));
        Handler reached = FindHandler(hit, false);
        if (reached.get() == static_cast<PointerHandler*>(b)) {
            reachable.push_back(&o);
            continue;
        }
        if (!hit) {
            hidden = true;  // collapsed to nothing, or outside the screen's masks
            continue;
        }
        coveredBy = hit->name;
    }
    std::string n(path);
    // One reachable button is enough, whatever other matches are hidden, inert or covered; whyNot
    // is then left untouched.
    if (reachable.size() == 1) return reachable.front();
    if (reachable.size() > 1) {
        whyNot = "ambiguous " + n + ":";
        for (GameObject* o : reachable)
            whyNot += " " + PathOf(*o);
        return nullptr;
    }
    // With several failed matches one reason is given: covered first, then inert, then hidden. The
    // cover named is the last one found.
    if (!coveredBy.empty())
        whyNot = n + " is covered by " + coveredBy;
    else if (inert)
        whyNot = n + " is not interactable";
    else if (hidden)
        whyNot = n + " is hidden";
    else
        whyNot = "no button " + n;
    return nullptr;
}

Vec2 EventSystem::ScreenCenterOf(GameObject& o) {
    // Brings the element's canvas up to date first: positions written this frame count.
    UiLayout::LayoutCanvasOf(o.transform());
    // Uses the middle of the rectangle, which differs from the transform's position when the pivot
    // is off centre.
    if (RectTransform* rt = o.rectTransform())
        return UiLayout::LocalToScreen(*rt).Apply(UiLayout::LocalRect(*rt).center());
    return UiLayout::UiWorldToScreen(o.transform().position().xy());
}

}  // namespace eng
