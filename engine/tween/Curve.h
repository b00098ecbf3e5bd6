#pragma once
// A keyframed easing curve, the data form of a custom ease: keys of (time, value) with
// in and out tangents, joined by cubic Hermite segments. A tween maps its progress
// 0..1 onto the span from the first key's time to the last key's time.
#include <vector>

namespace engine::tween {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class Curve {
 public:
  Curve() = default;
  Curve(std::vector<CurveKey> keys);
  // Straight line from (0, from) to (1, to).
  static Curve Linear(float from = 0, float to = 1);

  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  // Value at `time`; holds the first and last values outside the keys.
  float Evaluate(float time) const;
  // Value at the fraction t of the keyed span.
  float EvaluateNormalized(float t) const;

 private:
  std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine::tween
