/*
 * Sets the rotation in world space but the scale relative to the parent. Both replace the old
 * values, so repeated calls do not add up.
 */
#include "game/ui/RandomObjectOrientationSetter.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void RandomObjectOrientationSetter::SetRandomOrientation() {
  float yaw = engine::Random::Range(randomRotationAngle.x, randomRotationAngle.y);
  transform().SetRotation(engine::Euler(0, yaw, 0));
  float s = engine::Random::Range(randomScaleValue.x, randomScaleValue.y);
  transform().SetLocalScale({s, s, s});
}
