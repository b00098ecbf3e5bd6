#pragma once
// The sword rack at the conveyor's end: files delivered swords on its places (the oldest
// is replaced once every place is taken) and hands the whole rack to the player's body.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class CollectableSword;

class SwordArea : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> areaPlane;
  engine::Handle<engine::SceneObject> swordTargets;
  std::vector<engine::Handle<engine::SceneObject>> swordTargetList;
  std::vector<engine::Handle<CollectableSword>> collectableSwordList;
  int targetIndex = 0;

  // Switches the rack's own collider off (the player takes the rack once) and forgets the
  // swords it hands over.
  std::vector<CollectableSword*> GetCollectableSwordList();
  void AddSwordToSwordArea(engine::SceneObject& sword);
  void Start() override;
};

// The floating "capacity full" text; moves and fades, then destroys itself.
class SwordCapacityFeedback : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> feedbackTr;
  engine::Handle<engine::ui::Text> feedbackText;
  engine::Handle<engine::SceneObject> feedbackTarget;
  void Start() override;
};
