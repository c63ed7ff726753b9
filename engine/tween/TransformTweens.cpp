/*
 * Builds tweens that drive a transform's position, rotation and scale. The private builders pair a
 * getter with a setter, packing vectors and floats into Value4, and hand them to the current
 * TweenSystem; the public functions pick a builder and world or local space. Jumps, punches and
 * shakes then adjust the new tween's slot or waypoints, which they do straight after creation,
 * while the handle is sure to be live.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenPaths.h"
#include "engine/tween/TweenSlot.h"

namespace eng::tween {

namespace {

using V3 = ValueTraits<Vec3>;
using F = ValueTraits<float>;

// Expects a live handle, such as one Make has just returned, because the result of Live is
// dereferenced without a null check.
TweenSlot& SlotOf(Tween t) {
    return *TweenSystem::Current().Live(t.index(), t.id());
}

// Passes the transform as the target as well as the accessors. The builders' lambdas hold a bare
// Transform pointer, so they rely on the tween dying with the transform's object.
Tween Make(Transform& tf, std::function<Value4()> get, std::function<void(const Value4&)> set,
           Value4 end, float duration) {
    return TweenSystem::Current().Create(&tf, std::move(get), std::move(set), end, duration);
}

Tween LocalPosition(Transform& tf, Vec3 to, float duration) {
    Transform* t = &tf;
    return Make(
        tf, [t] { return V3::Pack(t->localPosition()); },
        [t](const Value4& v) { t->SetLocalPosition(V3::Unpack(v)); }, V3::Pack(to), duration);
}

Tween WorldPosition(Transform& tf, Vec3 to, float duration) {
    Transform* t = &tf;
    return Make(
        tf, [t] { return V3::Pack(t->position()); },
        [t](const Value4& v) { t->SetPosition(V3::Unpack(v)); }, V3::Pack(to), duration);
}

// One axis (0 = x, 1 = y) of the world or local position, leaving the others as they are then.
Tween Axis(Transform& tf, int axis, bool world, float to, float duration) {
    Transform* t = &tf;
    return Make(
        tf,
        [t, axis, world] {
            Vec3 p = world ? t->position() : t->localPosition();
            return F::Pack(axis == 0 ? p.x : p.y);
        },
        [t, axis, world](const Value4& v) {
            // The position is read afresh at each step and only one component replaced, so a MoveX
            // and a MoveY can run on the same transform together, and other code may move the
            // remaining axes meanwhile.
            Vec3 p = world ? t->position() : t->localPosition();
            (axis == 0 ? p.x : p.y) = v.v[0];
            if (world)
                t->SetPosition(p);
            else
                t->SetLocalPosition(p);
        },
        F::Pack(to), duration);
}

Tween Rotation(Transform& tf, bool world, float to, float duration, RotateMode mode) {
    Transform* t = &tf;
    Tween tw = Make(
        tf, [t, world] { return F::Pack(world ? t->rotation() : t->localRotation()); },
        [t, world](const Value4& v) {
            if (world)
                t->SetRotation(v.v[0]);
            else
                t->SetLocalRotation(v.v[0]);
        },
        F::Pack(to), duration);
    // Create takes no mode, so it is set on the slot afterwards. Modes other than Shortest and
    // Add, Beyond360 among them, become Absolute.
    SlotOf(tw).mode = mode == RotateMode::Shortest ? ChangeMode::ShortestRotation
                      : mode == RotateMode::Add    ? ChangeMode::Relative
                                                   : ChangeMode::Absolute;
    return tw;
}

Tween LocalScale(Transform& tf, Vec3 to, float duration) {
    Transform* t = &tf;
    return Make(
        tf, [t] { return V3::Pack(t->localScale()); },
        [t](const Value4& v) { t->SetLocalScale(V3::Unpack(v)); }, V3::Pack(to), duration);
}

// A tween that wanders along waypoints and comes back to where it began.
Tween Wander(Tween tw) {
    TweenSlot& s = SlotOf(tw);
    // The callers pass a zero end value only as a filler; the movement comes from the waypoints
    // they write next. This also replaces whatever mode the builder had set.
    s.mode = ChangeMode::None;
    s.path = WaypointPath;
    return tw;
}

}  // namespace

Tween Move(Transform& tf, Vec3 to, float duration) {
    return WorldPosition(tf, to, duration);
}
Tween MoveLocal(Transform& tf, Vec3 to, float duration) {
    return LocalPosition(tf, to, duration);
}
Tween MoveX(Transform& tf, float to, float duration) {
    return Axis(tf, 0, true, to, duration);
}
Tween MoveY(Transform& tf, float to, float duration) {
    return Axis(tf, 1, true, to, duration);
}
Tween MoveLocalX(Transform& tf, float to, float duration) {
    return Axis(tf, 0, false, to, duration);
}
Tween MoveLocalY(Transform& tf, float to, float duration) {
    return Axis(tf, 1, false, to, duration);
}

Tween Rotate(Transform& tf, float toDegrees, float duration, RotateMode mode) {
    return Rotation(tf, true, toDegrees, duration, mode);
}
Tween RotateLocal(Transform& tf, float toDegrees, float duration, RotateMode mode) {
    return Rotation(tf, false, toDegrees, duration, mode);
}

Tween Scale(Transform& tf, Vec3 to, float duration) {
    return LocalScale(tf, to, duration);
}
Tween Scale(Transform& tf, float uniform, float duration) {
    return LocalScale(tf, {uniform, uniform, uniform}, duration);
}

Tween Jump(Transform& tf, Vec3 to, float height, int jumps, float duration) {
    Tween tw = WorldPosition(tf, to, duration);
    TweenSlot& s = SlotOf(tw);
    s.path = JumpPath;
    s.params[0] = height;
    // A count of zero or less becomes one jump, so 0 and -3 both give a single arc.
    s.params[1] = float(std::max(1, jumps));
    return tw;
}

Tween PunchScale(Transform& tf, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween tw = Wander(LocalScale(tf, {}, duration));
    // The waypoints are looked up by the tween's index, so the tween has to be created before they
    // can be filled. The punch is packed like the scale because the waypoints share the tween's
    // Value4 layout.
    PunchPoints(TweenSystem::Current().PathPoints(tw.index()), V3::Pack(punch), duration, vibrato,
                elasticity);
    return tw;
}

Tween ShakePosition(Transform& tf, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    // Working in local space lets a moving parent still carry the object along while it shakes.
    Tween tw = Wander(LocalPosition(tf, {}, duration));
    ShakePoints(TweenSystem::Current().PathPoints(tw.index()), true, strength, duration, vibrato,
                randomness, fadeOut);
    return tw;
}
Tween ShakePosition(Transform& tf, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // Zero strength on z keeps the shake in the XY plane.
    return ShakePosition(tf, duration, Vec3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& tf, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // The end angle and the Beyond360 mode have no lasting effect here, since Wander overwrites
    // the mode.
    Tween tw = Wander(Rotation(tf, false, 0, duration, RotateMode::Beyond360));
    // The strength sits in x alone because the rotation setter reads just the first component,
    // v.v[0].
    ShakePoints(TweenSystem::Current().PathPoints(tw.index()), false, {strength, 0, 0}, duration,
                vibrato, randomness, fadeOut);
    return tw;
}

}  // namespace eng::tween
