#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class RectTransform;

// Horizontal pages: the children of its element, laid side by side one page width apart (the
// element's width unless pageSpacing is set), page 0 at the element's own place. A drag moves
// them; the release snaps to the nearest page with an eased move, or one page on in the swipe's
// direction for a quick flick. When the pages come to rest on another page than before, the
// page-changed listeners run with the new page. Snapping runs on unscaled time, so a paused game
// (time scale 0) still pages.
class PageScroller : public Component, public PointerHandler {
  public:
    PageScroller() { MarkKind(ComponentKind::PageScroller); }

    int startingPage = 0;
    float pageSpacing = 0;      // canvas units between page origins; 0: the element's width
    float snapDuration = 0.3f;  // seconds
    float flickSpeed = 900;     // canvas units per second that turn a short swipe into a page

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    // Scroll offset in canvas units: page i rests at i * spacing.
    float scrollPosition() const { return position_; }
    bool moving() const { return dragging_ || snapping_; }

    void AddPageChangedListener(std::function<void(int)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllPageChangedListeners() { listeners_.clear(); }

    // Back to the starting page at once, with no page-changed event.
    void Restart();
    // To page i (clamped to the pages there are), eased or at once. Arriving on another page
    // reports it.
    void GoToPage(int page, bool animated = true);

    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;

  private:
    float spacing() const;
    float ScreenToLocalX(Vec2 screen, bool& ok) const;
    void SetPosition(float p);
    void SnapTo(int page);
    void Arrive();

    std::vector<std::function<void(int)>> listeners_;
    int currentPage_ = 0;
    int reportedPage_ = 0;
    float position_ = 0;
    bool started_ = false;
    // Drag
    bool dragging_ = false;
    int dragStartPage_ = 0;
    float dragStartPosition_ = 0;
    float dragStartLocalX_ = 0;
    float lastLocalX_ = 0;
    double lastMoveTime_ = 0;
    float velocity_ = 0;  // canvas units per second, of the content
    // Snap
    bool snapping_ = false;
    float snapFrom_ = 0, snapTo_ = 0, snapElapsed_ = 0;
};

template <>
struct ComponentKindOf<PageScroller> {
    static constexpr bool known = true;
    static constexpr ComponentKind kind = ComponentKind::PageScroller;
};

}  // namespace eng
