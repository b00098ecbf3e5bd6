#pragma once
// A stretch of road narrower than the road: its entry detector sets the drag input's clamps
// to the area's own points, its exit detector puts the road's back. Each detector acts once,
// for the player only, then its collider is off until the level is rebuilt.
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider.h"

class NarrowAreaDetector : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> detectedObject;
  engine::SceneEvent<> onTriggerEnter;
  void OnTriggerEnter(engine::Collider& other) override;
};

class NarrowArea : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> minClampTr, maxClampTr;
  void NarrowAreaOnEnter(NarrowAreaDetector& detector);
  void NarrowAreaOnExit(NarrowAreaDetector& detector);
};
