/*
 * Tracks whether a control is pressed and usable and shows that as a tint on a graphic. Pointer
 * events and setters change the state and then call UpdateTint, which works out the colour afresh
 * each time. Asking the enclosing canvas groups is cached, because LateUpdate repeats the question
 * every frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  UpdateTint();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(); }

bool Selectable::GroupsAllowInteraction() const {
  bool same = groupsChecked_ && groupsEpoch_ == CanvasGroup::epoch();
  std::size_t k = 0;
  // Compares the current parents with the cached chain and stops at the first difference. The
  // stored pointers are only compared, never dereferenced.
  for (const SceneObject* o = gameObject().parent(); same && o; o = o->parent(), ++k)
    same = k < ancestors_.size() && ancestors_[k] == o;
  // The length check catches an object moved nearer the root: a cached chain A, B still matches on
  // A alone, but k is 1 and the size is 2.
  if (same && k == ancestors_.size()) return groupsAllow_;
  ancestors_.clear();
  for (const SceneObject* o = gameObject().parent(); o; o = o->parent()) ancestors_.push_back(o);
  groupsEpoch_ = CanvasGroup::epoch();
  groupsChecked_ = true;
  groupsAllow_ = CanvasGroup::CombinedInteractable(gameObject());
  return groupsAllow_;
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  UpdateTint();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  UpdateTint();
}

Graphic* Selectable::targetGraphic() const {
  // Once a target was set it wins even when null, which turns tinting off instead of falling back
  // to the object's own graphic.
  if (hasTarget_) return targetGraphic_.get();
  // Graphics are added after the ones already there, so the first one found stays the first.
  if (!ownGraphic_) ownGraphic_ = GetComponent<Graphic>();
  return ownGraphic_.get();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The old graphic would otherwise keep the last tint it was given.
  if (Graphic* old = targetGraphic()) old->SetTint(Color::White());
  targetGraphic_ = g;
  hasTarget_ = true;
  UpdateTint();
}

EventSystem& Selectable::eventSystem() const { return world().Service<EventSystem>(); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  eventSystem().SetSelectedGameObject(&gameObject());
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint) g->SetTint(Color::White());
}

// Canvas groups change without telling their selectables.
void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic();
  if (!g || transition_ != Transition::ColorTint) return;
  Color c = !IsInteractable() ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor;
  float m = colors_.colorMultiplier;
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace engine::ui
