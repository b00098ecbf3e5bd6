/*
 * Runs the repeating sweep as two routines: enabling starts a delayed start, which hands over to a
 * loop of sweep and wait. Both routine ids are kept so that a new enable or a disable can stop
 * whichever one is running.
 */
#include "game/ui/ShineSlider.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tween = engine::tween;

// With the defaults 1 + 2 = 3 s between sweep starts, 2 s of it at rest.
void ShineSlider::Awake() { loopWait_ = slidingDuration + delayBetweenLoops; }

void ShineSlider::OnEnable() {
  StopRoutines();
  delayedStart_ = StartRoutine(DelayedStart());
}

void ShineSlider::OnDisable() { StopRoutines(); }

void ShineSlider::StopRoutines() {
  StopRoutine(delayedStart_);
  StopRoutine(loop_);
  delayedStart_ = loop_ = 0;
}

engine::Routine ShineSlider::DelayedStart() {
  co_await engine::WaitForSeconds{initialDelayTime};
  gameObject().SetActive(true);
  // The loop replaces this routine, which ends here.
  loop_ = StartRoutine(Loop());
}

engine::Routine ShineSlider::Loop() {
  gameObject().SetActive(true);
  while (gameObject().activeSelf()) {
    Sweep();
    co_await engine::WaitForSeconds{loopWait_};
  }
}

void ShineSlider::Sweep() {
  auto* image = sliderImg.get();
  auto* from = slideStartTr.get();
  auto* to = slideEndTr.get();
  if (!image || !from || !to) return;
  tween::Kill(image);
  // A sweep still running would pull the image away from the start point set next.
  tween::Kill(&image->transform());
  image->transform().SetLocalPosition(from->transform().localPosition());
  tween::DOLocalMove(image->transform(), to->transform().localPosition(), slidingDuration)
      .SetEase(slidingEase);
}
