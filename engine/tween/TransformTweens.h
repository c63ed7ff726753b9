#pragma once
// Tweens of a transform. Each has the transform as its target: Kill(tf) and Pause(tf) reach them,
// and they die with the transform's object. Durations are in seconds, angles in degrees.
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

Tween Move(Transform& tf, Vec3 to, float duration);  // world position
Tween MoveLocal(Transform& tf, Vec3 to, float duration);
Tween MoveX(Transform& tf, float to, float duration);
Tween MoveY(Transform& tf, float to, float duration);
Tween MoveLocalX(Transform& tf, float to, float duration);
Tween MoveLocalY(Transform& tf, float to, float duration);

// Z rotation, shortest path unless a mode says otherwise (see RotateMode).
Tween Rotate(Transform& tf, float toDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);  // world
Tween RotateLocal(Transform& tf, float toDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

Tween Scale(Transform& tf, Vec3 to, float duration);
Tween Scale(Transform& tf, float uniform, float duration);

// Jumps to the world position `to` in `jumps` arcs of `height` (see JumpPath in TweenPaths.h).
Tween Jump(Transform& tf, Vec3 to, float height, int jumps, float duration);

// Oscillates the scale towards start + punch and back beyond the start (by elasticity, 0..1),
// `vibrato` swings a second, fading out, and ends on the start scale.
Tween PunchScale(Transform& tf, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Shakes the local position in the XY plane by up to strength, `vibrato` direction changes a
// second, each off by up to `randomness` degrees; ends exactly on the start position.
Tween ShakePosition(Transform& tf, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& tf, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
// Shakes the local Z rotation by up to strength degrees; ends exactly on the start angle.
Tween ShakeRotation(Transform& tf, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace eng::tween
