#pragma once
// A developer check of the publisher's offer service: 2 s (game time) after its first frame
// it asks whether an offer may be shown for the event "app_opened" with a lifetime store
// value of 100, and ignores the answer.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class TestScript : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine AskAfterDelay();
};
