#pragma once
// A one-shot floating text, in the 3D world ("LEVEL UP!") or on the canvas (combo texts).
// The caller instantiates the template, may set startOffset, then applies it once; the
// copy destroys itself when its animation ends.
//
// Template: this component on the root; a world text under a world-space canvas; a canvas
// text whose parent object is the template's canvas part.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Text;
}

class TextFeedback : public engine::Component {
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

  // World position the canvas form spawns from: the runner's right-hand swerve clamp point in
  // force. Set by the runner's swerve controller; unset, the world origin.
  static inline std::function<engine::Vec3()> currentMaxClampPosition;

  void ApplyFeedbackFromWordSpace(const std::string& text, engine::Vec3 target, engine::Color textColor);
  void ApplyFeedbackFromCanvas(const std::string& text, engine::Color textColor, engine::Vec3 spawnSize,
                               float punchAmount, engine::Vec3 spawnOffset);
  void SetOffset(engine::Vec3 offset) { startOffset = offset; }

 private:
  void DestroySelf();
};
