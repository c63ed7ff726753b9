/*
 * Computes the values of tweens that do not follow a straight line, and the change a rotation
 * applies. The path functions are called through TweenSlot::path with the loop's base value, raw
 * progress t and eased progress p, and keep no state of their own. PunchPoints and ShakePoints
 * prepare offsets from the base beforehand, which WaypointPath then walks through and back to the
 * start.
 */
#include "engine/tween/TweenPaths.h"

#include <algorithm>
#include <cmath>

#include "engine/object/ColorSpace.h"
#include "engine/object/Random.h"

namespace eng::tween {

namespace {
// Direction changes per second times the duration, at least a swing out and one back.
int Swings(float duration, int vibrato) {
    // A vibrato of 10 over 0.5 seconds gives 5 points; over 0.1 seconds it gives 1, raised to 2.
    return std::max(2, int(std::lround(double(vibrato) * duration)));
}
}  // namespace

float NormalizedAngle(float degrees) {
    // fmod keeps the sign of its input, so both sides need folding: 270 becomes -90, and -180
    // becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) return a - 360;
    if (a <= -180) return a + 360;
    return a;
}

float RotationChange(float start, float end, RotateMode mode) {
    switch (mode) {
        case RotateMode::Beyond360:
            return end - start;
        case RotateMode::Add:
            return end;
        case RotateMode::Shortest:
            break;
    }
    // From 350 to 370, the end becomes 10 and the difference -340, which is then turned into +20.
    if (end > 360) end = std::fmod(end, 360.0f);
    float d = end - start;
    float a = std::fabs(d);
    if (a > 180) d = d > 0 ? -(360 - a) : 360 - a;
    return d;
}

Value4 JumpPath(const TweenSlot& s, const Value4& base, float t, float p) {
    float height = s.params[0];
    int arcs = std::max(1, int(s.params[1]));
    float along = std::clamp(t, 0.0f, 1.0f) * float(arcs);
    // Capping the arc number makes t = 1 the end of the last arc: with 2 arcs, along is 2 and u is
    // 1, so the rise is back at 0.
    float u = along - std::min(std::floor(along), float(arcs - 1));  // within the current arc
    float rise = u < 0.5f ? Evaluate(Ease::OutQuad, 2 * u) : Evaluate(Ease::OutQuad, 2 - 2 * u);
    Value4 v = base + s.change * p;
    // Replaces the eased height from the line above, so the tween's ease shapes the other
    // components but not the jump's height.
    v.v[1] = base.v[1] + s.change.v[1] * Evaluate(Ease::OutQuad, t) + height * rise;
    return v;
}

Value4 HueKeepingPath(const TweenSlot& s, const Value4& base, float, float p) {
    Value4 end = base + s.change;
    if (p <= 0) return base;  // the ends exactly, not through a round trip of the conversions
    if (p >= 1) return end;
    Color mixed = MixOklch({base.v[0], base.v[1], base.v[2], base.v[3]},
                           {end.v[0], end.v[1], end.v[2], end.v[3]}, p);
    return {{mixed.r, mixed.g, mixed.b, mixed.a}};
}

Value4 WaypointPath(const TweenSlot& s, const Value4& base, float, float p) {
    size_t n = s.points.size();
    // n points make n + 1 equal legs, the last one leading home. With 3 points, p = 0.5 lands
    // exactly on the second; p = 1 ends on the base. Clamping p means an overshooting ease cannot
    // leave the path.
    if (n == 0) return base;
    float along = std::clamp(p, 0.0f, 1.0f) * float(n + 1);
    size_t i = std::min(size_t(along), n);
    float u = along - float(i);
    Value4 from = i == 0 ? Value4{} : s.points[i - 1];
    Value4 to = i == n ? Value4{} : s.points[i];
    return base + from + (to - from) * u;
}

void PunchPoints(std::vector<Value4>& out, Value4 punch, float duration, int vibrato,
                 float elasticity) {
    out.clear();
    int n = Swings(duration, vibrato);
    for (int k = 0; k < n; ++k) {
        // With n = 4 and elasticity 0.5 the factors are 1, -0.375, 0.5 and -0.125. The fade never
        // reaches 0 here; WaypointPath adds the return to rest.
        float fade = 1 - float(k) / float(n);
        float side = k % 2 == 0 ? 1 : -elasticity;
        out.push_back(punch * (fade * side));
    }
}

void ShakePoints(std::vector<Value4>& out, bool planar, Vec3 strength, float duration, int vibrato,
                 float randomness, bool fadeOut) {
    out.clear();
    int n = Swings(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    float angle = Random::Range(0.0f, 360.0f);
    float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    for (int k = 0; k < n; ++k) {
        float fade = fadeOut ? 1 - float(k) / float(n) : 1;
        if (planar) {
            float r = angle * kDeg2Rad;
            out.push_back(
                {{std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade, 0, 0}});
            // The angle accumulates from point to point. A randomness of 0 alternates between two
            // opposite directions, while 180 allows a turn to any direction.
            angle += 180 + Random::Range(-randomness, randomness);
        } else {
            // A randomness of 90 draws from 0 to 0.5, so a swing keeps between 75% and 100% of its
            // length.
            float shorten = 1 - 0.5f * Random::Range(0.0f, randomness / 180);
            out.push_back({{side * strength.x * fade * shorten, 0, 0, 0}});
            side = -side;
        }
    }
}

}  // namespace eng::tween
