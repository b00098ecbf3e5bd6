/*
 * Registers the component with its world's event system as it wakes.
 */
#include "engine/ui/InputModule.h"

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void InputModule::Awake() { world().Service<EventSystem>().RegisterModule(this); }

}  // namespace engine::ui
