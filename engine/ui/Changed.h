#pragma once
// Interface setters tell their canvas only about real changes, so that a value written
// again every frame (a tint, a fade at its end) costs the canvas nothing.
namespace engine::ui {

// Sets field to value; true when that changed it.
template <class T, class U>
bool AssignChanged(T& field, const U& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace engine::ui
