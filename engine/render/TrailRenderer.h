#pragma once
#include <vector>

#include "engine/render/Drawable.h"

namespace eng {

// A ribbon behind a moving object: the positions of the last `time` seconds, thinning and
// fading from the object (start) to the oldest point (end). Points live in a fixed ring, so a
// trail never allocates while it runs.
class TrailRenderer : public Drawable {
  public:
    TrailRenderer();

    float time = 0.2f;
    float startWidth = 0.1f, endWidth = 0.0f;
    Color startColor, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;

    // Forgets the ribbon (a pooled bullet reused elsewhere must not streak from its old place).
    void Clear();
    int pointCount() const { return count_; }

    void OnEnable() override { Clear(); }
    void LateUpdate(float dt) override;
    void Draw(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit) override;

  private:
    static constexpr int kCapacity = 64;
    struct Point {
        Vec2 pos;
        double born;
    };
    const Point& At(int i) const { return ring_[size_t((head_ + i) % kCapacity)]; }
    void Expire(double now);

    std::vector<Point> ring_;
    int head_ = 0, count_ = 0;  // oldest point first
    std::vector<Vec2> screen_;
    std::vector<float> widths_;
    std::vector<Color> colors_;
};

}  // namespace eng
