#pragma once
// Tweens of a transform. Each targets the transform (Kill(&transform) stops them) and
// is linked to its scene object: destroying the object kills them silently.
// Position, scale and rotation are read when the tween starts, so a tween made right
// after setting a start value begins from it.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Fast: the shortest way to the end angles (each axis within 180 degrees);
// FastBeyond360: the end angles as given, full turns included (360 on y: one turn);
// LocalAxisAdd: the angles are added about the transform's own axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

Tween DOMove(Transform& t, Vec3 end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, Vec3 end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);

// Local scale.
Tween DOScale(Transform& t, Vec3 end, float duration);
Tween DOScale(Transform& t, float end, float duration);
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// Euler angles in degrees (world / local rotation).
Tween DORotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// Turns the transform to face a world point.
Tween DOLookAt(Transform& t, Vec3 towards, float duration, Vec3 up = vec::up);

// Local position / local scale / local rotation (degrees about the local axes).
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90);
Tween DOShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90);
Tween DOShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90);

// Moves to `end` (world / local position) while hopping numJumps arcs of height
// jumpPower along the up axis; lands exactly on `end`.
Tween DOJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);

}  // namespace engine::tween
