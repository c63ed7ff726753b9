/*
 * Moves a row of child pages by one scroll offset, position_, which SetPosition turns into each
 * page's place. A drag sets the offset directly; its release picks a page and starts a snap that
 * Update carries on frame by frame. currentPage_ changes as soon as a target is chosen, while
 * reportedPage_ follows only in Arrive or Restart, and listeners run when the two differ on
 * arrival.
 */
#include "engine/ui/PageScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {
// Beyond the first and last page the content follows the finger at this fraction.
constexpr float kRubberBand = 0.35f;
// A release this long after the last movement is not a flick.
constexpr double kFlickWindow = 0.1;

// Fast at first, slow at the end: half the time covers 1 - 0.125 = 0.875 of the way.
float EaseOutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
}  // namespace

int PageScroller::pageCount() const {
    return int(transform().childCount());
}

float PageScroller::spacing() const {
    if (pageSpacing > 0) return pageSpacing;
    auto* rt = gameObject().rectTransform();
    float w = rt ? UiLayout::LocalRect(*rt).size().x : 0;
    // Never zero, since OnEndDrag divides by the spacing.
    return w > 0 ? w : 1;
}

// Measured in the scroller's own space, which stays still while the pages move, so a drag does not
// feed back into itself. When ok is false the result must not be used.
float PageScroller::ScreenToLocalX(Vec2 screen, bool& ok) const {
    Vec2 local;
    ok = UiLayout::ScreenToLocal(transform(), screen, local);
    return local.x;
}

void PageScroller::SetPosition(float p) {
    position_ = p;
    float s = spacing();
    for (size_t i = 0; i < transform().childCount(); ++i) {
        Transform* page = transform().GetChild(i);
        // With a spacing of 800 and an offset of 1600, page 2 sits at 0 and page 1 at -800.
        float x = float(i) * s - p;
        if (auto* rt = dynamic_cast<RectTransform*>(page)) {
            rt->anchoredPosition.x = x;
        } else {
            Vec3 lp = page->localPosition();
            page->SetLocalPosition({x, lp.y, lp.z});
        }
    }
}

void PageScroller::Start() {
    // A Restart or GoToPage made before Start has already placed the pages and must not be undone.
    if (!started_) Restart();
}

void PageScroller::Restart() {
    started_ = true;
    dragging_ = snapping_ = false;
    int last = std::max(0, pageCount() - 1);
    // Both page numbers are set together, so no later arrival on this page counts as a change.
    // With no pages the result is 0.
    currentPage_ = reportedPage_ = std::clamp(startingPage, 0, last);
    SetPosition(float(currentPage_) * spacing());
}

void PageScroller::GoToPage(int page, bool animated) {
    started_ = true;
    dragging_ = false;
    currentPage_ = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (animated && snapDuration > 0) {
        SnapTo(currentPage_);
        return;
    }
    snapping_ = false;
    SetPosition(float(currentPage_) * spacing());
    Arrive();
}

void PageScroller::SnapTo(int page) {
    snapping_ = true;
    // Starts from the present offset, so a snap begun during another one does not jump.
    snapFrom_ = position_;
    snapTo_ = float(page) * spacing();
    snapElapsed_ = 0;
}

void PageScroller::Arrive() {
    if (currentPage_ == reportedPage_) return;
    reportedPage_ = currentPage_;
    // The loop runs over a copy, as a listener may add or clear listeners.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(currentPage_);
}

void PageScroller::Update(float) {
    if (!snapping_) {
        // Keeps pages added since in their places.
        if (!dragging_) SetPosition(position_);
        return;
    }
    snapElapsed_ += Time::unscaledDeltaTime;
    float t = snapDuration > 0 ? std::min(1.0f, snapElapsed_ / snapDuration) : 1.0f;
    SetPosition(Lerp(snapFrom_, snapTo_, EaseOutCubic(t)));
    if (t >= 1) {
        snapping_ = false;
        Arrive();
    }
}

void PageScroller::OnDisable() {
    if (!dragging_ && !snapping_) return;
    // Hidden mid-move: settle on the page it was heading for, without telling anyone.
    dragging_ = snapping_ = false;
    // reportedPage_ is left alone: the next arrival is still compared with the last page
    // announced.
    SetPosition(float(currentPage_) * spacing());
}

void PageScroller::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    bool ok = false;
    // Starts from the press position, so the distance covered before the drag was recognised
    // counts too; the OnDrag call below applies it at once.
    float x = ScreenToLocalX(e.pressPosition, ok);
    if (!ok) return;
    dragging_ = true;
    snapping_ = false;
    dragStartPage_ = currentPage_;
    dragStartPosition_ = position_;
    dragStartLocalX_ = lastLocalX_ = x;
    lastMoveTime_ = Time::unscaledTime;
    velocity_ = 0;
    OnDrag(e);
}

void PageScroller::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    bool ok = false;
    float x = ScreenToLocalX(e.position, ok);
    if (!ok) return;
    // The offset grows as the finger moves left. Past an end only 0.35 of the excess counts: -100
    // becomes -35.
    float p = dragStartPosition_ - (x - dragStartLocalX_);
    float last = float(std::max(0, pageCount() - 1)) * spacing();
    if (p < 0) p *= kRubberBand;
    if (p > last) p = last + (p - last) * kRubberBand;
    SetPosition(p);
    // Velocity over whole frames: several moves of one frame count as one.
    double now = Time::unscaledTime;
    if (now > lastMoveTime_) {
        float v = float(-(x - lastLocalX_) / (now - lastMoveTime_));
        // Averages the new speed with the old one to smooth jitter: from rest, a frame at 1000
        // gives 500.
        velocity_ = 0.5f * velocity_ + 0.5f * v;
        lastLocalX_ = x;
        lastMoveTime_ = now;
    }
}

void PageScroller::OnEndDrag(const PointerEventData& e) {
    if (!dragging_) return;
    OnDrag(e);
    dragging_ = false;
    int last = std::max(0, pageCount() - 1);
    float s = spacing();
    int target = std::clamp(int(std::lround(position_ / s)), 0, last);
    bool recent = Time::unscaledTime - lastMoveTime_ <= kFlickWindow;
    float moved = position_ - dragStartPosition_;
    // A flick counts only if rounding led back to the starting page and speed and distance agree
    // in sign. With a spacing of 800, a drag from 800 to 1000 rounds to page 1, and a velocity of
    // 1200 makes it page 2.
    if (target == dragStartPage_ && recent && std::fabs(velocity_) >= flickSpeed &&
        (velocity_ > 0) == (moved > 0) && moved != 0)
        target = std::clamp(dragStartPage_ + (velocity_ > 0 ? 1 : -1), 0, last);
    currentPage_ = target;
    SnapTo(target);
}

}  // namespace eng
