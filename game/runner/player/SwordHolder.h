#pragma once
// One slot of the ring of swords around the swordman. Free while it holds no sword or its
// sword is being destroyed (a level reload frees every slot).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class SwordBase;

class SwordHolder : public engine::Component {
 public:
  engine::Handle<SwordBase> sword;
  engine::Handle<engine::SceneObject> swordTrail;
  engine::Vec3 initialPos{0};
  engine::Vec3 initialRot{0};

  bool IsFree() const;
  void ResetPosAndRot();
  void Start() override;
};
