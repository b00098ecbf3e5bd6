#pragma once
// A scene's interface event system object. Pointer input reaches the canvases while at
// least one InputModule is active and enabled; a world where none has ever woken (tests,
// tools) always takes input. Switching redundant ones off keeps one in charge.
#include "engine/core/Component.h"

namespace engine::ui {

class InputModule : public Component {
 public:
  void Awake() override;
};

}  // namespace engine::ui
