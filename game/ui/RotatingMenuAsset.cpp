/*
 * The turn follows frame time: speed 20 over 0.05 s gives 1 degree.
 */
#include "game/ui/RotatingMenuAsset.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotatingMenuAsset::Update() {
  transform().Rotate(engine::vec::back * speed * engine::Time::unscaledDeltaTime());
}
