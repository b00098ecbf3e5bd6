#pragma once
// A pressable button: onClick is raised when a press and its release land on it while it
// is active and interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine::ui
