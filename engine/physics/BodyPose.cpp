/*
 * Turns a transform chain into a world matrix, position and angle for a body, and writes a moved
 * pose back into the local values. Unlike Transform::rotation(), the angle accounts for mirrors.
 */
#include "engine/physics/BodyPose.h"

#include "engine/object/Transform.h"

namespace eng {

WorldPose PoseOf(const Transform& t) {
    WorldPose pose;
    // Rotation-and-mirror part of the chain as R(angle) * F^flip, F = diag(1, -1), composed from
    // the leaf upwards: R(r) F^f * R(a) F^q = R(r + (f ? -a : a)) F^(f ^ q).
    float angle = 0;
    bool flip = false;
    bool ownFlip = false;
    uint64_t chain = 1469598103934665603ull;
    Affine2 m;
    for (const Transform* n = &t; n; n = n->parent()) {
        Vec3 s = n->localScale();
        float turn = n->localRotation();
        bool f = false;
        // A mirror in x equals a half turn plus a mirror in y, so negative x and y together leave
        // only the half turn.
        if (s.x < 0) turn += 180, f = !f;
        if (s.y < 0) f = !f;
        // A mirror reverses the turns below it: a child at 30 under a parent with x scale -1 gives
        // 180 - 30 = 150.
        angle = turn + (f ? -angle : angle);
        flip = flip != f;
        if (n == &t) ownFlip = f;
        m = n->LocalMatrix() * m;
        // Depends on which transforms form the chain and in what order, not on their values.
        chain = (chain ^ uint64_t(reinterpret_cast<uintptr_t>(n))) * 1099511628211ull;
    }
    pose.matrix = m;
    pose.position = {m.tx, m.ty};
    pose.angle = std::remainder(angle, 360.0f) * kDeg2Rad;
    pose.parentMirrored = flip != ownFlip;
    pose.chain = chain;
    return pose;
}

void ApplyBodyPose(Transform& t, const WorldPose& was, Vec2 position, float angle) {
    Vec3 p = t.position();
    t.SetPosition({position.x, position.y, p.z});
    // Takes the shorter way round: from 170 to -170 degrees is a turn of 20, not -340. Adding it
    // keeps full turns in the local rotation, and its sign flips under a mirrored parent.
    float turn = std::remainder(angle - was.angle, 2 * kPi) * kRad2Deg;
    if (turn != 0) t.SetLocalRotation(t.localRotation() + (was.parentMirrored ? -turn : turn));
}

bool SameMatrix(const Affine2& p, const Affine2& q) {
    constexpr float kTol = 1e-5f;
    return NearlyEqual(p.a, q.a, kTol) && NearlyEqual(p.b, q.b, kTol) &&
           NearlyEqual(p.c, q.c, kTol) && NearlyEqual(p.d, q.d, kTol) &&
           NearlyEqual(p.tx, q.tx, kTol) && NearlyEqual(p.ty, q.ty, kTol);
}

}  // namespace eng
