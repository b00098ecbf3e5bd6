#pragma once
// The frame-rate display: while enabled, its label shows the frames per second of the
// last half second of real time; disabled, the label is hidden.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

class FPSDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> label;
  float refreshInterval = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  int frames_ = 0;
};
