#pragma once
// Paths other than the straight line, and the builders of their waypoints.
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace eng::tween {

// An angle in degrees brought within (-180, 180].
float NormalizedAngle(float degrees);
// The change a rotation tween applies from `start` towards `end` (see RotateMode).
float RotationChange(float start, float end, RotateMode mode);

// X and Z along the eased progress; Y rises params[0] over the first half of each of params[1]
// arcs (quadratic ease-out) and falls back over the second half, plus the start-to-end height
// difference with quadratic ease-out over the whole time.
Value4 JumpPath(const TweenSlot& slot, const Value4& base, float t, float p);

// Straight lines from the base through base + points[i] and back to the base, in equal times.
Value4 WaypointPath(const TweenSlot& slot, const Value4& base, float t, float p);

// A colour (r, g, b, a) from the base to base + change through OKLCH (see MixOklch): the path
// of colour tweens that change a hue, like the sky's.
Value4 HueKeepingPath(const TweenSlot& slot, const Value4& base, float t, float p);

// Waypoints of a punch: towards `punch`, back beyond the start by elasticity, fading out.
void PunchPoints(std::vector<Value4>& out, Value4 punch, float duration, int vibrato,
                 float elasticity);
// Waypoints of a shake, drawn from eng::Random. Planar: directions in the XY plane scaled by
// strength.x and .y, each turning about 180 degrees from the last, off by up to `randomness`.
// Otherwise one axis (strength.x) that swings from side to side, its swings shortened by up to
// half in proportion to randomness / 180.
void ShakePoints(std::vector<Value4>& out, bool planar, Vec3 strength, float duration, int vibrato,
                 float randomness, bool fadeOut);

}  // namespace eng::tween
