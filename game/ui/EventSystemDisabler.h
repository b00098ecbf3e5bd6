#pragma once
// Keeps exactly one interface event system in charge when several scenes bring their own:
// the first one registered stays active (re-activated if something switched it off) and
// every later one still alive is switched off. Should the first one be gone, the earliest
// registered one still alive takes its place, so the interface never loses its input.
// Entries are never removed.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/InputModule.h"
#include "game/foundation/Singleton.h"

class EventSystemDisabler : public Singleton<EventSystemDisabler> {
 public:
  std::vector<engine::Handle<engine::ui::InputModule>> eventSystems;

  // Appends an event system; one already registered (or none) is not added again.
  void RegisterEventSystem(engine::ui::InputModule* eventSystem);
  bool IsRegistered(const engine::ui::InputModule* eventSystem) const;
  void DisableRedundantEventSystems();

  void Awake() override;
  void Start() override;
};

// Hands its scene's event system to the disabler when created.
class RegisterEventSystem : public engine::Component {
 public:
  engine::Handle<engine::ui::InputModule> eventSystem;

  void Awake() override;
};
