#pragma once
// The reward sword at the end of a level's road, spinning on its pedestal until claimed.
// Its claim flies it to the collect target, then onto the main sword; the first hand's
// arrival raises SwordController::OnLevelEndSwordCollected once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MainSword;
class PlayerSword;

class LevelEndSword : public engine::Component {
 public:
  std::string templateName;  // the template this sword was built from (for the second hand's copy)
  engine::Handle<engine::SceneObject> mesh;
  engine::Handle<engine::SceneObject> modelParent;
  engine::Handle<engine::Component> scaleNormalizer;
  float idleSpinSpeed = 90;  // degrees per second on the pedestal
  bool isIdleSpinning = true;

  void Collect(MainSword& mainSword, engine::SceneObject* levelEndSwordCollectTarget, PlayerSword& hand,
               bool isSecondSword);
  // Sits the model on a main sword: no spin, local pose zero, scale 1.
  void GenerateToMainSword();
  // A copy at this sword's position and rotation.
  LevelEndSword* Duplicate();

  void Update() override;
};
