#pragma once
// On each level template: how much wider than the default the level's road is. The width
// comes from the level's road builder (the runner's course), found through IWiderRoad, so
// the game flow reads it without knowing the course.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A level's road builder, as far as its width goes.
class IWiderRoad {
 public:
  virtual bool UsesWiderRoads() const = 0;
  virtual float GetRoadWidthOffSet() const = 0;

 protected:
  ~IWiderRoad() = default;
};

class WideRoadLevelHelper : public engine::Component {
 public:
  engine::Handle<engine::Component> roadGenerator;  // an IWiderRoad; looked up when unset

  // The road builder's width offset while it uses wider roads, else (or without one) 0.
  float GetWideRoadOffset();
  // The first road builder on this level's object or under it, inactive ones included.
  IWiderRoad* FindRoadGenerator();
};
