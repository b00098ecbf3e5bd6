#pragma once
// The shared punch-scale effect of swords, bars, breakables and the portal.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class TweenHelper {
 public:
  // Restarts from initScale: a punch still running is dropped, not added to.
  static void PunchTransformAnim(engine::Transform& trToAnim, engine::Vec3 initScale, float punchForce,
                                 float duration);
};
