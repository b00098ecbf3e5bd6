/*
 * Polls button 0 each frame and deactivates its own object on the press.
 */
#include "game/ui/SetActiveFalseOnGlobalMouseClick.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

void SetActiveFalseOnGlobalMouseClick::Update() {
  if (engine::Input::GetMouseButtonDown(0)) gameObject().SetActive(false);
}
