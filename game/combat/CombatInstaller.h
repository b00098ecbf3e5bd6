#pragma once
// The combat layer's part of a scene: declares the hit report on the scene's signal bus
// (making the bus when the scene has none yet). Installed before any fight's part, so
// every target and subscriber built after it finds the signal.
#include "engine/di/SceneContext.h"
#include "game/foundation/GamePart.h"

namespace combat {

class CombatInstaller : public engine::di::Installer {
 public:
  void InstallBindings() override;
  static void Install(GamePart& scene);
};

}  // namespace combat
