#pragma once
// A shine image that sweeps across a button again and again while the button is shown:
// a first sweep initialDelayTime after the enable, then one every slidingDuration +
// delayBetweenLoops seconds (scaled time), until the object is found inactive or the
// component is disabled. A sweep under way when it stops is left to finish.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine::ui {
class Image;
}

class ShineSlider : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> sliderImg;
  engine::Handle<engine::SceneObject> slideStartTr;
  engine::Handle<engine::SceneObject> slideEndTr;
  float slidingDuration = 1;
  float initialDelayTime = 2;
  float delayBetweenLoops = 2;
  engine::tween::Ease slidingEase = engine::tween::Ease::Linear;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DelayedStart();
  engine::Routine Loop();
  void Sweep();
  void StopRoutines();

  engine::RoutineId delayedStart_ = 0;
  engine::RoutineId loop_ = 0;
  // The wait between two sweep starts, fixed at creation.
  float loopWait_ = 0;
};
