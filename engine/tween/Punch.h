#pragma once
// Punches and shakes of any 3-vector value: an oscillation around the start value that
// comes back to it exactly at the end.
//
// Both run through waypoints, n = max(2, vibrato * duration) of them, the last one the
// start itself; the tween's ease shapes each swing between two waypoints.
// Punch: first the full punch, then swings that shrink linearly, every other one
// back past the start by `elasticity` (0: never past the start, 1: as far as forward).
// Shake: random directions (each turned at most `randomness` degrees from the opposite
// of the last), shrinking to nothing; drawn from engine::Random when the shake is made.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
            int vibrato = 10, float elasticity = 1);
Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec3 strength,
            int vibrato = 10, float randomness = 90);

namespace detail {
std::vector<Vec3> PunchWaypoints(Vec3 punch, float duration, int vibrato, float elasticity);
std::vector<Vec3> ShakeWaypoints(Vec3 strength, float duration, int vibrato, float randomness);
// A tween along offsets from a start value: capture reads the start, apply writes start + offset.
std::shared_ptr<TweenCore> MakeOffsetPath(std::vector<Vec3> waypoints, std::function<void()> capture,
                                          std::function<void(Vec3)> apply, float duration);
// The same around a value read from getter and written to setter.
std::shared_ptr<TweenCore> MakeAroundStart(std::vector<Vec3> waypoints, std::function<Vec3()> getter,
                                           std::function<void(Vec3)> setter, float duration);
}  // namespace detail

}  // namespace engine::tween
