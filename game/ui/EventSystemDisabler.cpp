/*
 * Collects the event systems found in the world on Awake and makes the first pass over them on
 * Start. Event systems arriving later are handed in by the RegisterEventSystem component, which
 * runs the pass again. The list order is the order of registration, and it alone decides which one
 * stays on.
 */
#include "game/ui/EventSystemDisabler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace {
bool Alive(const engine::ui::InputModule* eventSystem) {
  return eventSystem && !eventSystem->IsBeingDestroyed();
}
}  // namespace

void EventSystemDisabler::Awake() {
  for (auto* eventSystem : world().FindObjectsOfType<engine::ui::InputModule>())
    RegisterEventSystem(eventSystem);
}

void EventSystemDisabler::Start() { DisableRedundantEventSystems(); }

void EventSystemDisabler::RegisterEventSystem(engine::ui::InputModule* eventSystem) {
  if (!eventSystem || IsRegistered(eventSystem)) return;
  eventSystems.emplace_back(eventSystem);
}

bool EventSystemDisabler::IsRegistered(const engine::ui::InputModule* eventSystem) const {
  return std::any_of(eventSystems.begin(), eventSystems.end(),
                     [eventSystem](const auto& registered) { return registered.get() == eventSystem; });
}

void EventSystemDisabler::DisableRedundantEventSystems() {
  bool inCharge = false;
  for (auto& registered : eventSystems) {
    engine::ui::InputModule* eventSystem = registered.get();
    // Dead entries are passed over, not erased. With A destroyed and B and C alive, B is put in
    // charge and C is switched off.
    if (!Alive(eventSystem)) continue;
    if (!inCharge) {
      inCharge = true;
      if (!eventSystem->gameObject().activeSelf()) eventSystem->gameObject().SetActive(true);
      continue;
    }
    eventSystem->gameObject().SetActive(false);
  }
}

void RegisterEventSystem::Awake() {
  auto* own = eventSystem.get();
  if (!own) return;
  auto* disabler = EventSystemDisabler::I();
  if (!disabler) return;
  // Registering has to come before the pass, or the newcomer would stay active beside the one in
  // charge.
  disabler->RegisterEventSystem(own);
  disabler->DisableRedundantEventSystems();
}
