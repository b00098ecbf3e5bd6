#pragma once
// A record and reset of which objects of a screen or level are shown: the developer records
// the shown state of a list of objects, changes what is shown (for instance switches to a
// named test state that hides some and shows others), and sets the recorded state back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

struct SetActiveStateForTest {
  std::string testId;
  std::vector<engine::Handle<engine::SceneObject>> objectsToHide;
  std::vector<engine::Handle<engine::SceneObject>> objectsToShow;
};

class SceneObjSetActiveResetHandler : public engine::Component {
 public:
  std::vector<bool> activeStates;
  std::vector<engine::Handle<engine::SceneObject>> commonUsedObjects;
  bool editMode = false;  // not consulted by the operations
  std::string editPanelStateId;
  std::vector<SetActiveStateForTest> setActiveStatesForTest;

  // Records each listed object's own active flag, in order (a missing one as hidden).
  void GetCurrentStates();
  // Sets each object back to its recorded flag, only when the record matches the list in
  // length; a missing object is skipped with the warning "Object is null at index: N".
  void SetActiveStates();
  // For every test state named editPanelStateId, in order: hides its objectsToHide, then
  // shows its objectsToShow.
  void SwitchToEditingPanel();
};
