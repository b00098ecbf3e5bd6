#pragma once
// Relays the events of its object's animation clips to handler lists bound by the
// object's template. A clip event names one of the four entry points; the animator
// calls it by that name through the component's registered methods
// (FindMethod("OnAnimationEventCall_1") ... "_4").
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

class AnimationEventHandler : public engine::Component {
 public:
  AnimationEventHandler();

  engine::SceneEvent<> onAnimationEvent1;
  engine::SceneEvent<> onAnimationEvent2;
  engine::SceneEvent<> onAnimationEvent3;
  engine::SceneEvent<> onAnimationEvent4;

  void OnAnimationEventCall_1() { onAnimationEvent1.Invoke(); }
  void OnAnimationEventCall_2() { onAnimationEvent2.Invoke(); }
  void OnAnimationEventCall_3() { onAnimationEvent3.Invoke(); }
  void OnAnimationEventCall_4() { onAnimationEvent4.Invoke(); }
};
