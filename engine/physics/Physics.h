#pragma once
// Scene queries and global physics settings, as game code calls them. All of them act on
// the physics world of World::Current() (created on first use); without a world, queries find
// nothing and settings read as their defaults. Queries test the exact shapes of every enabled
// collider where its transform stands now; a ray ignores a collider it starts inside;
// RaycastAll is sorted by distance and overlaps come in the colliders' creation order.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct Physics {
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static constexpr int kAllLayers = ~0;

  static Vec3 gravity();
  static void SetGravity(Vec3 g);
  // Whether colliders on these two layers collide and trigger each other (symmetric).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Whether queries hit triggers by default.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit = nullptr, float maxDistance = 1e30f,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e30f,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat(1, 0, 0, 0),
                                           int layerMask = kAllLayers,
                                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
