/*
 * Fills the scene's container; the bus is installed first because each signal type is declared on
 * the reference that this returns, and the cycle controller is bound as one shared instance.
 */
#include "game/foundation/EventInstaller.h"

#include <memory>

#include "engine/di/SignalBus.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/PlaySceneCycleController.h"

void EventInstaller::InstallBindings() {
  engine::di::SignalBus& bus = engine::di::SignalBusInstaller::Install(container());
  container().Bind(std::make_shared<PlaySceneCycleController>());

  using namespace sword::events;
  bus.DeclareSignal<EnteredHubEvent>();
  bus.DeclareSignal<EnteredRunnerEvent>();
  bus.DeclareSignal<EnteredArenaEvent>();
  bus.DeclareSignal<ArenaEnemyKilledEvent>();
  bus.DeclareSignal<ShowIAPPopupEvent>();
}
