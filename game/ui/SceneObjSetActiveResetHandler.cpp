/*
 * Records which of the common objects are active and later puts that back, pairing the two lists
 * by index. SwitchToEditingPanel does not use the record; it applies the lists set up for one test
 * state.
 */
#include "game/ui/SceneObjSetActiveResetHandler.h"

#include "game/foundation/LogHelper.h"

void SceneObjSetActiveResetHandler::GetCurrentStates() {
  activeStates.clear();
  // An empty handle is recorded as false to keep the indexes in step.
  for (const auto& o : commonUsedObjects) activeStates.push_back(o && o->activeSelf());
}

void SceneObjSetActiveResetHandler::SetActiveStates() {
  // Without a record, or with one of another length, nothing is restored.
  if (activeStates.empty() || activeStates.size() != commonUsedObjects.size()) return;
  for (std::size_t i = 0; i < commonUsedObjects.size(); ++i) {
    engine::SceneObject* obj = commonUsedObjects[i].get();
    if (!obj) {
      LogHelper::Warning("Object is null at index: " + std::to_string(i), engine::Color::Yellow());
      continue;
    }
    obj->SetActive(activeStates[i]);
  }
}

void SceneObjSetActiveResetHandler::SwitchToEditingPanel() {
  for (const SetActiveStateForTest& state : setActiveStatesForTest) {
    if (state.testId != editPanelStateId) continue;
    // Hiding comes first, so an object in both lists ends up active.
    for (const auto& o : state.objectsToHide)
      if (auto* obj = o.get()) obj->SetActive(false);
    for (const auto& o : state.objectsToShow)
      if (auto* obj = o.get()) obj->SetActive(true);
  }
}
