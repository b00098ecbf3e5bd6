/*
 * Keeps the keys in time order from construction on, so that evaluation can find the two
 * neighbours of a time by binary search and blend their values and tangents.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine::tween {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep their given order: with keys at 0, 1, 1 and 2, time 1
  // evaluates from the second of the pair.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float from, float to) { return Curve({{0, from, 0, to - from}, {1, to, to - from, 0}}); }

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *hi;
  const CurveKey& a = *(hi - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time; span rescales them to s, which runs from 0 to 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float Curve::EvaluateNormalized(float t) const {
  if (keys_.empty()) return t;
  float first = keys_.front().time;
  return Evaluate(first + (keys_.back().time - first) * t);
}

}  // namespace engine::tween
