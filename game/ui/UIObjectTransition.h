#pragma once
// Shows an interface object with a scale, fade or slide and hides it with another.
//
// The clocks and durations are the game's and are kept on purpose: every turn-on, the
// scale-down and the fade-out run on unscaled time, the slide-out on scaled time (so it
// waits out a pause); the scale-down and the slide-out last turnOnDuration, only the
// fade-out uses turnOffDuration. A scale or fade turn-off leaves the object active.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneEvent.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ViewBase.h"

namespace engine::ui {
class Image;
}

enum class TransitionType { Scale = 0, Fade = 1, Slide = 2 };
enum class SlideDirection { Up = 0, Down = 1, Right = 2, Left = 3, Custom = 4 };

// Unit direction of a slide (Custom: none); throws std::out_of_range for other values.
engine::Vec3 SlideDirectionVector(SlideDirection direction);

class UIObjectTransition : public ViewTransition {
 public:
  bool turnOnAtStart = false;
  float turnOnDelayTime = 1;
  engine::tween::Ease animEase = engine::tween::Ease::Unset;
  bool useCustomAnimCurve = false;
  engine::tween::Curve customAnimCurve;
  TransitionType turnOnTransition = TransitionType::Scale;
  float turnOnScaleValue = 1;
  SlideDirection slideInFrom = SlideDirection::Up;
  engine::Handle<engine::SceneObject> customSlideInPoint;
  float turnOnFadeValue = 1;
  float turnOnDuration = 0.5f;
  TransitionType turnOffTransition = TransitionType::Scale;
  engine::tween::Ease turnOffAnimEase = engine::tween::Ease::Unset;
  SlideDirection slideOutTo = SlideDirection::Up;
  engine::Handle<engine::SceneObject> customSlideOutPoint;
  float turnOffDuration = 0.5f;
  engine::SceneEvent<> onTurnOffScaleAnimCompleted;

  // TurnOnTransition after turnOnDelayTime seconds of unscaled time.
  void TurnOnTransitionWithDelay();
  void TurnOnTransition();
  void TurnOffTransition() override;
  // For the coming turn-on only: the next disable restores the delay held before.
  void SetTurnOnDelayTime(float value);
  // A scale-type object still (nearly) hidden turns itself on.
  void ForceThanksButtonCheck();

  float initTurnOnDelayTime() const { return initTurnOnDelayTime_; }
  // World positions: where the object was created, where a slide-in starts and a slide-out ends.
  engine::Vec3 initPos() const { return initPos_; }
  engine::Vec3 beforeSlidePos() const { return beforeSlidePos_; }
  engine::Vec3 afterSlidePos() const { return afterSlidePos_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ComputeSlidePositions();
  engine::Vec3 SlidePosition(SlideDirection direction, const engine::Handle<engine::SceneObject>& point,
                             const char* missingPointWarning) const;
  void PrepareTurnOn();
  engine::tween::Tween Eased(engine::tween::Tween tween, engine::tween::Ease ease) const;
  // The image to fade; warns when there is none.
  engine::ui::Image* FadeImage() const;
  engine::Vec2 RectSize() const;

  float initTurnOnDelayTime_ = 1;
  // SetTurnOnDelayTime ran before Awake: Awake must not take the overridden delay as the one to restore.
  bool initDelayStored_ = false;
  bool isInitPosSet_ = false;
  bool isSlidePosSet_ = false;
  engine::Vec3 initPos_{0};
  engine::Vec3 afterSlidePos_{0};
  engine::Vec3 beforeSlidePos_{0};
};
