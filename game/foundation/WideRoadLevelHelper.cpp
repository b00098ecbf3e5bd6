/*
 * Reads the width offset from a road builder kept in a handle, searching the hierarchy only when
 * the handle yields none.
 */
#include "game/foundation/WideRoadLevelHelper.h"

#include "engine/core/SceneObject.h"

IWiderRoad* WideRoadLevelHelper::FindRoadGenerator() {
  if (auto* known = dynamic_cast<IWiderRoad*>(roadGenerator.get())) return known;
  IWiderRoad* found = gameObject().GetComponentInChildren<IWiderRoad>(true);
  // A miss is not stored, so the next call searches again.
  if (found) roadGenerator = dynamic_cast<engine::Component*>(found);
  return found;
}

float WideRoadLevelHelper::GetWideRoadOffset() {
  IWiderRoad* road = FindRoadGenerator();
  if (!road) return 0.0f;
  return road->UsesWiderRoads() ? road->GetRoadWidthOffSet() : 0.0f;
}
