/*
 * Bobs its object with one endless two-step tween sequence, linked to the object so that the loop
 * ends with it.
 */
#include "game/monetisation/ShopObjectAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;

void ShopObjectAnimation::Start() {
  startY = transform().position().y;
  tween::NewSequence()
      .Append(tween::DOMoveY(transform(), startY + kRise, kHalfPeriod))
      .Append(tween::DOMoveY(transform(), startY, kHalfPeriod))
      .SetLoops(-1)
      .SetLink(&gameObject());
}
