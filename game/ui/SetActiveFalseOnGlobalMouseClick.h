#pragma once
// Hides its own object when the primary pointer (first mouse button or a touch) goes down,
// wherever it lands.
#include "engine/core/Component.h"

class SetActiveFalseOnGlobalMouseClick : public engine::Component {
 public:
  void Update() override;
};
