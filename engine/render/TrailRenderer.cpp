/*
 * Records an object's position over time and draws the result as a ribbon that tapers and fades
 * with age. LateUpdate drops points older than `time` and adds the current position to the ring;
 * Draw rebuilds the strip's points, widths and colours from it, starting at the live position.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"

namespace eng {

TrailRenderer::TrailRenderer() : ring_(kCapacity) {
    screen_.reserve(kCapacity + 1);
    widths_.reserve(kCapacity + 1);
    colors_.reserve(kCapacity + 1);
}

void TrailRenderer::Clear() {
    head_ = count_ = 0;
}

void TrailRenderer::Expire(double now) {
    while (count_ > 0 && now - At(0).born > time) {
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
}

void TrailRenderer::LateUpdate(float) {
    double now = Time::time;
    // Runs before the emitting check, so a trail that stops emitting still shrinks away.
    Expire(now);
    if (!emitting) return;
    Vec2 p = transform().position().xy();
    if (count_ > 0 && (p - At(count_ - 1).pos).Length() < minVertexDistance) return;
    if (count_ == kCapacity) {  // full: the oldest point gives way
        head_ = (head_ + 1) % kCapacity;
        --count_;
    }
    // With head_ at 60 and count_ at 10, the new point lands in slot 70 % 64 = 6.
    ring_[size_t((head_ + count_) % kCapacity)] = {p, now};
    ++count_;
}

void TrailRenderer::Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) {
    if (count_ == 0 || time <= 0) return;
    double now = Time::time;
    screen_.clear();
    widths_.clear();
    colors_.clear();
    // Newest first: the live position, then the recorded points back in time.
    auto add = [&](Vec2 world, double born) {
        float t = Clamp01(float((now - born) / time));
        screen_.push_back(worldToScreen.Apply(world));
        widths_.push_back(Lerp(startWidth, endWidth, t) * pixelsPerUnit);
        colors_.push_back(Color::Lerp(startColor, endColor, t));
    };
    Vec2 live = transform().position().xy();
    if (emitting) add(live, now);
    for (int i = count_ - 1; i >= 0; --i) {
        // A newest point equal to the live position would give the strip a zero-length segment.
        if (emitting && i == count_ - 1 && At(i).pos == live) continue;
        add(At(i).pos, At(i).born);
    }
    DrawStrip(list, screen_, widths_, colors_, false, false);
}

}  // namespace eng
