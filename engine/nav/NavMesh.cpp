/*
 * Answers one-off mesh questions by passing them to the world's NavWorld.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace engine::nav {

bool SamplePosition(World& world, Vec3 p, float maxDistance, Vec3* hit) {
  Vec3 found;
  if (maxDistance < 0 || !world.Service<NavWorld>().Sample(p, Vec3(maxDistance), &found)) return false;
  // The search box's corners lie farther off than maxDistance, so with a limit of 1 a hit 1.5 away
  // is refused here.
  if (Distance(found, p) > maxDistance + 1e-4f) return false;
  if (hit) *hit = found;
  return true;
}

bool CalculatePath(World& world, Vec3 from, Vec3 to, std::vector<Vec3>* corners) {
  return world.Service<NavWorld>().Path(from, to, corners);
}

}  // namespace engine::nav
