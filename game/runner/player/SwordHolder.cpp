/*
 * Keeps the local pose the holder had at Start for ResetPosAndRot to restore, and treats a sword
 * already being destroyed as gone.
 */
#include "game/runner/player/SwordHolder.h"

#include "engine/core/SceneObject.h"
#include "game/runner/player/SwordBase.h"

bool SwordHolder::IsFree() const {
  const SwordBase* held = sword.get();
  return !held || held->IsBeingDestroyed();
}

void SwordHolder::ResetPosAndRot() {
  transform().SetLocalPosition(initialPos);
  transform().SetLocalEulerAngles(initialRot);
}

void SwordHolder::Start() {
  initialPos = transform().localPosition();
  initialRot = transform().localEulerAngles();
}
