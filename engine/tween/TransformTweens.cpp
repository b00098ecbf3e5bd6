/*
 * Builds tweens that move, turn and scale a transform. Plain moves and scales pair a getter and
 * setter with an end value; rotations, look-at and jumps supply one function that records the
 * start and another that applies progress; punches and shakes generate waypoints and pass them to
 * a path helper. Each route ends in OnTransform, which registers the tween and ties it to the
 * transform. The closures hold a raw Transform pointer, so they depend on that tie to stop them
 * when the object goes away.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/tween/Punch.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

using detail::Progress;
using detail::TweenCore;

// A vector property of a transform.
struct Space {
  // Getter and setter must name the same property: AxisTween reads the whole vector through one
  // and writes it back through the other.
  Vec3 (Transform::*get)() const;
  void (Transform::*set)(Vec3);
};
constexpr Space kWorld{&Transform::position, &Transform::SetPosition};
constexpr Space kLocal{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Space kScale{&Transform::localScale, &Transform::SetLocalScale};

// Same idea as Space for quaternion properties, which are not interpolated component by component
// like a vector.
struct RotationSpace {
  Quat (Transform::*get)() const;
  void (Transform::*set)(Quat);
};
constexpr RotationSpace kWorldRotation{&Transform::rotation, &Transform::SetRotation};
constexpr RotationSpace kLocalRotation{&Transform::localRotation, &Transform::SetLocalRotation};

// Registers first, then targets. Without a world Register gives an empty handle, on which
// SetTarget does nothing, so the caller gets that empty handle back. The returned copy shares the
// same core.
Tween OnTransform(Transform& t, std::shared_ptr<TweenCore> core) {
  return detail::Register(std::move(core)).SetTarget(&t);
}

Tween VectorTween(Transform& t, Space s, Vec3 end, float duration) {
  Transform* tr = &t;
  // Both lambdas run long after this function has returned, so the Space is captured by value; a
  // reference to the parameter would dangle.
  return OnTransform(t, detail::MakeValueTween<Vec3>([tr, s] { return (tr->*s.get)(); },
                                                     [tr, s](Vec3 v) { (tr->*s.set)(v); }, end, duration));
}

// One axis only, so tweens of the other axes can run alongside.
Tween AxisTween(Transform& t, Space s, int axis, float end, float duration) {
  Transform* tr = &t;
  return OnTransform(t, detail::MakeValueTween<float>([tr, s, axis] { return (tr->*s.get)()[axis]; },
                                                      [tr, s, axis](float v) {
                                                        // Reads the vector afresh on each application, so
                                                        // the other two axes keep whatever another tween or
                                                        // script has just written. With (1, 2, 3), axis 1
                                                        // and v = 5 it writes (1, 5, 3).
                                                        Vec3 p = (tr->*s.get)();
                                                        p[axis] = v;
                                                        (tr->*s.set)(p);
                                                      },
                                                      end, duration));
}

// Signed turn in degrees, within -180 to 180. fmod keeps the sign of its input, so one correction
// by 360 is enough: from 350 to 10 gives -340, then +20; from 10 to 350 gives 340, then -20. An
// exact half turn keeps its sign.
float ShortestAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Startup fixes the start and the change in degrees once, and each later step computes the
// rotation from these two, never from the current rotation, so no error builds up over frames.
Tween RotateTween(Transform& t, RotationSpace s, Vec3 end, float duration, RotateMode mode) {
  struct Track {
    Vec3 start{0};
    Vec3 change{0};
    Quat startRotation = Identity();
  };
  // Shared because startup writes the values and apply reads them, while each closure owns only
  // its own copy of its captures.
  auto track = std::make_shared<Track>();
  Transform* tr = &t;
  auto startup = [tr, s, end, mode, track](const TweenCore& core) {
    // Kept in both forms: LocalAxisAdd multiplies onto the quaternion, the other modes add to the
    // angles.
    track->startRotation = (tr->*s.get)();
    track->start = EulerAngles(track->startRotation);
    // A relative tween takes the angles as given in every mode, so full turns survive. Otherwise,
    // from y = 0 to y = 360, Fast gives a change of 0 and FastBeyond360 one whole turn.
    if (mode == RotateMode::LocalAxisAdd || core.relative)
      track->change = end;
    else if (mode == RotateMode::FastBeyond360)
      track->change = end - track->start;
    else
      track->change = {ShortestAngle(track->start.x, end.x), ShortestAngle(track->start.y, end.y),
                       ShortestAngle(track->start.z, end.z)};
    return glm::length(track->change);
  };
  auto apply = [tr, s, mode, track](const TweenCore&, const Progress& p) {
    // Multiplying on the right of the start rotation turns about the transform's own axes. The
    // other modes scale each angle separately, so the turn is not in general a single arc.
    Vec3 turn = track->change * p.Amount();
    (tr->*s.set)(mode == RotateMode::LocalAxisAdd ? track->startRotation * Euler(turn)
                                                  : Euler(track->start + turn));
  };
  auto core = std::make_shared<detail::FunctionTween>(std::move(startup), std::move(apply));
  core->duration = std::max(0.0f, duration);
  return OnTransform(t, std::move(core));
}

// Offsets in degrees about the local axes, from the rotation at the start.
Tween RotationPath(Transform& t, std::vector<Vec3> waypoints, float duration) {
  // Identity is only a placeholder until capture stores the real rotation.
  auto start = std::make_shared<Quat>(Identity());
  Transform* tr = &t;
  auto capture = [tr, start] { *start = tr->localRotation(); };
  // Composes with the stored start, not the current rotation, so successive offsets replace each
  // other instead of adding up, and a zero offset gives back the start.
  auto apply = [tr, start](Vec3 offset) { tr->SetLocalRotation(*start * Euler(offset)); };
  return OnTransform(t, detail::MakeOffsetPath(std::move(waypoints), capture, apply, duration));
}

Tween VectorPath(Transform& t, Space s, std::vector<Vec3> waypoints, float duration) {
  Transform* tr = &t;
  auto get = [tr, s] { return (tr->*s.get)(); };
  auto set = [tr, s](Vec3 v) { (tr->*s.set)(v); };
  return OnTransform(t, detail::MakeAroundStart(std::move(waypoints), get, set, duration));
}

// Adds a vertical hop to a straight move. The hop height and the base point are computed
// separately, so the path between start and end does not depend on the number of hops.
Tween JumpTween(Transform& t, Space s, Vec3 end, float jumpPower, int numJumps, float duration) {
  struct Track {
    Vec3 start{0};
    Vec3 end{0};
  };
  auto track = std::make_shared<Track>();
  Transform* tr = &t;
  // Zero or negative counts become one hop.
  const float jumps = static_cast<float>(std::max(1, numJumps));
  auto startup = [tr, s, end, track](const TweenCore& core) {
    track->start = (tr->*s.get)();
    // The end is worked out here, not when the tween is made, because a relative end needs the
    // start position.
    track->end = core.relative ? track->start + end : end;
    return glm::length(track->end - track->start);
  };
  auto apply = [tr, s, jumpPower, jumps, track](const TweenCore&, const Progress& p) {
    // Uses the stored end itself on the last step, so rounding in the interpolation can't leave
    // the transform slightly off.
    Vec3 base = p.AtEnd() ? track->end : track->start + (track->end - track->start) * p.Amount();
    // Each hop is a parabola over its share of the eased progress; every hop ends at height 0.
    float f = std::clamp(p.eased, 0.0f, 1.0f) * jumps;
    // Keeps the position within the current hop. With 2 jumps, eased 0.25 gives f = 0.5 and the
    // full jumpPower; eased 0.5 gives 1, which wraps to 0, the ground between hops. The clamp
    // above stops an overshooting ease from starting an extra hop.
    f -= std::floor(f);
    (tr->*s.set)(base + vec::up * (jumpPower * 4 * f * (1 - f)));
  };
  auto core = std::make_shared<detail::FunctionTween>(std::move(startup), std::move(apply));
  core->duration = std::max(0.0f, duration);
  return OnTransform(t, std::move(core));
}

}  // namespace

Tween DOMove(Transform& t, Vec3 end, float duration) { return VectorTween(t, kWorld, end, duration); }
Tween DOMoveX(Transform& t, float end, float duration) { return AxisTween(t, kWorld, 0, end, duration); }
Tween DOMoveY(Transform& t, float end, float duration) { return AxisTween(t, kWorld, 1, end, duration); }
Tween DOMoveZ(Transform& t, float end, float duration) { return AxisTween(t, kWorld, 2, end, duration); }
Tween DOLocalMove(Transform& t, Vec3 end, float duration) { return VectorTween(t, kLocal, end, duration); }
Tween DOLocalMoveX(Transform& t, float end, float duration) { return AxisTween(t, kLocal, 0, end, duration); }
Tween DOLocalMoveY(Transform& t, float end, float duration) { return AxisTween(t, kLocal, 1, end, duration); }
Tween DOLocalMoveZ(Transform& t, float end, float duration) { return AxisTween(t, kLocal, 2, end, duration); }

Tween DOScale(Transform& t, Vec3 end, float duration) { return VectorTween(t, kScale, end, duration); }
// One factor for all three axes.
Tween DOScale(Transform& t, float end, float duration) { return VectorTween(t, kScale, Vec3(end), duration); }
Tween DOScaleX(Transform& t, float end, float duration) { return AxisTween(t, kScale, 0, end, duration); }
Tween DOScaleY(Transform& t, float end, float duration) { return AxisTween(t, kScale, 1, end, duration); }
Tween DOScaleZ(Transform& t, float end, float duration) { return AxisTween(t, kScale, 2, end, duration); }

Tween DORotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
  return RotateTween(t, kWorldRotation, endEuler, duration, mode);
}
Tween DOLocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
  return RotateTween(t, kLocalRotation, endEuler, duration, mode);
}

// The facing is computed once at startup from the position at that moment; it is not aimed again
// if the transform moves during the tween.
Tween DOLookAt(Transform& t, Vec3 towards, float duration, Vec3 up) {
  struct Track {
    Quat start = Identity();
    Quat end = Identity();
  };
  auto track = std::make_shared<Track>();
  Transform* tr = &t;
  auto startup = [tr, towards, up, track](const TweenCore&) {
    track->start = tr->rotation();
    Vec3 d = towards - tr->position();
    // A point at the transform's own position gives no direction, so the present rotation becomes
    // the end and nothing turns.
    track->end = glm::length(d) > 1e-6f ? LookRotation(d, up) : track->start;
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product just above 1, where acos would give NaN. A dot of 0.7071 is a half
    // angle of 45, so 90 degrees.
    float cosHalf = std::min(1.0f, std::fabs(glm::dot(track->start, track->end)));
    return glm::degrees(2 * std::acos(cosHalf));
  };
  auto apply = [tr, track](const TweenCore&, const Progress& p) {
    tr->SetRotation(p.AtEnd() ? track->end : glm::slerp(track->start, track->end, p.Amount()));
  };
  auto core = std::make_shared<detail::FunctionTween>(std::move(startup), std::move(apply));
  core->duration = std::max(0.0f, duration);
  return OnTransform(t, std::move(core));
}

// The duration goes both to the waypoint generator and to the path; pass the same value to both.
Tween DOPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return VectorPath(t, kLocal, detail::PunchWaypoints(punch, duration, vibrato, elasticity), duration);
}
Tween DOPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return VectorPath(t, kScale, detail::PunchWaypoints(punch, duration, vibrato, elasticity), duration);
}
Tween DOPunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return RotationPath(t, detail::PunchWaypoints(punch, duration, vibrato, elasticity), duration);
}

// The waypoints are generated in this call, not when the tween starts.
Tween DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness) {
  return VectorPath(t, kLocal, detail::ShakeWaypoints(strength, duration, vibrato, randomness), duration);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness) {
  return DOShakePosition(t, duration, Vec3(strength), vibrato, randomness);
}
Tween DOShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness) {
  return RotationPath(t, detail::ShakeWaypoints(strength, duration, vibrato, randomness), duration);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness) {
  return DOShakeRotation(t, duration, Vec3(strength), vibrato, randomness);
}
Tween DOShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness) {
  return VectorPath(t, kScale, detail::ShakeWaypoints(strength, duration, vibrato, randomness), duration);
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness) {
  return DOShakeScale(t, duration, Vec3(strength), vibrato, randomness);
}

Tween DOJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
  return JumpTween(t, kWorld, end, jumpPower, numJumps, duration);
}
Tween DOLocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
  return JumpTween(t, kLocal, end, jumpPower, numJumps, duration);
}

}  // namespace engine::tween
