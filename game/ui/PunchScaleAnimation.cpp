/*
 * Every punch is given the scale recorded at creation, not the current one, which may be halfway
 * through an earlier punch.
 */
#include "game/ui/PunchScaleAnimation.h"

#include "game/ui/TweenHelper.h"

void PunchScaleAnimation::Awake() { initScale = Target().localScale(); }

void PunchScaleAnimation::PunchScaleAnim() {
  TweenHelper::PunchTransformAnim(Target(), initScale, punchPower, punchDuration);
}

engine::Transform& PunchScaleAnimation::Target() const {
  if (auto* target = trToPunch.get()) return target->transform();
  return transform();
}
