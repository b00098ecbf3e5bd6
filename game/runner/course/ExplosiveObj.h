#pragma once
// Blows a target's model apart: the whole model hides, the broken one shows, and each part
// gets a rigid body pushed away from the blast centre, flies for scaleAnimDelayTime
// seconds, then shrinks away and is destroyed.
#include <vector>

#include "engine/core/Component.h"

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class ExplosiveObj : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> explosionPoint;
  float explosionForce = 10, explosionRadius = 10, upwardsModifier = 10;
  float scaleAnimDelayTime = 2;
  float scaleDownDuration = 0.4f;
  float explosivePartMass = 1, explosivePartDrag = 1;
  engine::Handle<engine::SceneObject> brokenModel, originalModel;
  std::vector<engine::Handle<engine::SceneObject>> explosives;
  engine::Vec3 explosionPos{0};

  void Explode();
};
