#pragma once
// An on/off control: a click flips isOn; its graphic (the check mark) shows while on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const;
  void SetGraphic(Graphic* g);

  Event<bool> onValueChanged;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void ShowGraphic();
  Handle<Graphic> graphic_;
  bool isOn_ = true;
};

}  // namespace engine::ui
