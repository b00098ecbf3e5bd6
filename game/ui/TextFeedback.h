#pragma once
// A one-shot floating text, in the 3D world ("LEVEL UP!") or on the canvas (combo texts).
// The caller instantiates the template, may set startOffset, then applies it once; the
// copy destroys itself when its animation ends.
//
// Template: this component on the root; a world text under a world-space canvas; a canvas
// text whose parent object is the template's canvas part.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "game/foundation/GameServices.h"

namespace engine::ui {
class Text;
}

class TextFeedback : public engine::Component, public engine::di::Injectable {
 public:
  // World form.
  float duration = 1;
  float ascendDistance = 3;
  engine::Vec3 startOffset{0};
  float maxSize = 1;
  float startSize = 1;
  engine::Handle<engine::ui::Text> worldText;
  engine::Handle<engine::ui::Text> canvasText;
  // Canvas form.
  float canvasDuration = 1;
  float canvasAscendDistance = 150;

  // From the container: where the canvas form spawns from, the runner's right-hand swerve
  // clamp point in force; none bound, the world origin.
  ISwerveClampPoint* swerveClampPoint = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(swerveClampPoint); }

  void ApplyFeedbackFromWordSpace(const std::string& text, engine::Vec3 target, engine::Color textColor);
  void ApplyFeedbackFromCanvas(const std::string& text, engine::Color textColor, engine::Vec3 spawnSize,
                               float punchAmount, engine::Vec3 spawnOffset);
  void SetOffset(engine::Vec3 offset) { startOffset = offset; }

 private:
  void DestroySelf();
};
