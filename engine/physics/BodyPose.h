#pragma once
#include <cstdint>

#include "engine/object/Math.h"

namespace eng {

class Transform;

// Where a transform puts a Box2D body, and what is left of the transform for the shapes.
//
// A body is rigid: a position and an angle. The angle is read from the rotations of the chain
// with every mirror folded in (a mirrored parent turns its children the other way), so that a
// shape built in the body's frame and moved by the body stays on the drawn object; whatever the
// body frame cannot carry (scale, mirroring, shear) goes into the shapes' vertices.
struct WorldPose {
    Affine2 matrix;               // the full local-to-world matrix
    Vec2 position;                // world position, the body origin
    float angle = 0;              // body angle, radians
    bool parentMirrored = false;  // an odd number of mirrors above: local turns read reversed
    uint64_t chain = 0;           // identity of the ancestor chain, to notice re-parenting

    // The body frame: translation and rotation only.
    Affine2 BodyFrame() const { return Affine2::TRS(position, angle * kRad2Deg, {1, 1}); }
};

WorldPose PoseOf(const Transform& t);

// Moves a transform so that PoseOf(t) reads the body's pose; keeps z and scale.
void ApplyBodyPose(Transform& t, const WorldPose& was, Vec2 position, float angle);

inline bool NearlyEqual(float a, float b, float tolerance) {
    float scale = std::fabs(a) > 1 ? std::fabs(a) : 1.0f;
    return std::fabs(a - b) <= tolerance * scale;
}
bool SameMatrix(const Affine2& p, const Affine2& q);

}  // namespace eng
