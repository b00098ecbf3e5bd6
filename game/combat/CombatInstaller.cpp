/*
 * Runs a temporary installer against the scene's container, where InstallBindings chains the
 * HitReport declaration onto the signal bus installation.
 */
#include "game/combat/CombatInstaller.h"

#include "engine/di/SignalBus.h"
#include "game/combat/HitReport.h"

namespace combat {

void CombatInstaller::InstallBindings() {
  engine::di::SignalBusInstaller::Install(container()).DeclareSignal<HitReport>();
}

void CombatInstaller::Install(GamePart& scene) {
  CombatInstaller installer;
  installer.InstallInto(scene.container);
}

}  // namespace combat
