#pragma once
// Exact tests on world-space collider shapes: overlap of every pair of kinds, ray casts and
// nearest points. Used by trigger detection and by the scene queries.
//
// Guarantees (to float rounding):
// - Overlap is exact and symmetric for every pair of kinds: touching counts as overlapping;
//   box-box is the separating-axis test on the 15 axes of two oriented boxes; anything with a
//   capsule is a distance between segments, points and boxes compared with the radii.
// - Raycast reports the first entry point along the ray within maxDistance; a ray that starts
//   inside a shape does not hit it (queries then find what lies beyond, as game code expects).
// - Closest gives the point of the shape nearest to p, p itself when p is inside.
// A world shape is built from a collider's local shape, centre and the object's pose with its
// lossy scale taken component-wise: boxes scale per axis, spheres by the largest axis, capsules
// by their own axis (length) and the larger other axis (radius).
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine::shapes {

struct WorldShape {
  ColliderShape kind = ColliderShape::Sphere;
  Vec3 center{0, 0, 0};     // box and sphere centre; capsule segment midpoint
  glm::mat3 axes{1.0f};     // box orientation, columns are the box axes
  Vec3 halfExtents{0, 0, 0};  // box
  float radius = 0;         // sphere and capsule
  Vec3 p0{0, 0, 0}, p1{0, 0, 0};  // capsule segment (the centres of its two caps)
  Bounds bounds;
};

WorldShape MakeBox(Vec3 center, const Quat& rotation, Vec3 halfExtents);
WorldShape MakeSphere(Vec3 center, float radius);
WorldShape MakeCapsule(Vec3 p0, Vec3 p1, float radius);
// The shape of a collider where its object stands now.
WorldShape FromCollider(const Collider& collider);

bool Overlap(const WorldShape& a, const WorldShape& b);

struct RayHit {
  float distance = 0;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
};
// direction must be normalised.
bool Raycast(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit);

Vec3 Closest(const WorldShape& s, Vec3 p);

}  // namespace engine::shapes
