#include "game/ui/SetActiveFalseOnGlobalMouseClick.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

void SetActiveFalseOnGlobalMouseClick::Update() {
  if (engine::Input::GetMouseButtonDown(0)) gameObject().SetActive(false);
}
