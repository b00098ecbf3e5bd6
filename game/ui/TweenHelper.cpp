/*
 * Plays one punch as a share of the given scale: initScale 2 with punchForce 0.1 punches by 0.2.
 */
#include "game/ui/TweenHelper.h"

#include "engine/tween/Tweens.h"

void TweenHelper::PunchTransformAnim(engine::Transform& trToAnim, engine::Vec3 initScale, float punchForce,
                                     float duration) {
  namespace tween = engine::tween;
  if (tween::IsTweening(&trToAnim)) tween::Kill(&trToAnim);
  // A killed punch can leave the scale part-way, so it is set again before the next one starts.
  trToAnim.SetLocalScale(initScale);
  tween::DOPunchScale(trToAnim, initScale * punchForce, duration, 1, 0);
}
