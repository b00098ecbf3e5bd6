#pragma once
// Punches a transform's scale with its own settings; bound to button clicks and animation events.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class PunchScaleAnimation : public engine::Component {
 public:
  // Unset: the component's own object.
  engine::Handle<engine::SceneObject> trToPunch;
  float punchPower = 0.125f;
  float punchDuration = 0.1f;
  // The rest scale, taken from the punched transform at creation.
  engine::Vec3 initScale{1, 1, 1};

  void PunchScaleAnim();

  void Awake() override;

 private:
  engine::Transform& Target() const;
};
