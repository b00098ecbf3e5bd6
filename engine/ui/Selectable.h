#pragma once
// Base of the controls the player presses. A selectable is interactable when its own
// flag is on and every enclosing canvas group allows interaction. With a colour-tint
// transition it tints its target graphic (by default the graphic on its own object)
// with the colour of its state: normal, pressed or disabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;
class EventSystem;

enum class Transition { None = 0, ColorTint = 1 };

struct ColorBlock {
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override {}
  void OnDeselect() override {}

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  EventSystem& eventSystem() const;
  void UpdateTint();

 private:
  bool GroupsAllowInteraction() const;

  Handle<Graphic> targetGraphic_;
  mutable Handle<Graphic> ownGraphic_;
  // The groups' verdict, kept until a group changes or an ancestor does.
  mutable std::vector<const SceneObject*> ancestors_;
  mutable unsigned groupsEpoch_ = 0;
  mutable bool groupsChecked_ = false;
  mutable bool groupsAllow_ = true;
  bool hasTarget_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
};

}  // namespace engine::ui
