#pragma once
// An agent walking the world's baked surface. While enabled and active it is one agent of
// the world's crowd (NavWorld.h), which the world steps once a frame on scaled time after
// Update; the step writes this object's position and, with updateRotation, turns it about
// Y toward its velocity at angularSpeed. Fields are read at each step, so a change takes
// effect on the next one. Speed 0, isStopped, or a straight-line distance to the
// destination within stoppingDistance hold the agent (it brakes at its acceleration).
//
// The object's position moved by anyone else between two steps is followed: a move of
// less than 0.5 m (a rigid body's step, a push) slides the agent there along the mesh; a
// longer one (a reset, a teleport) is a warp to that point that keeps the destination.
//
// Avoidance: an agent looks for neighbours within radius x 6 (its query range) and steers
// round the nearest; a walking one also spreads from them (separation weight 1, fading
// out over the last 4 radii to its goal so that a group can settle). Standing agents do
// not drift apart. Priority: the crowd has none of its own, so it is emulated before each
// step. 0 is the most important, 99 the least; importance = (99 - priority) / 99.
//   - On the others' side: an agent that has a more important one near it (within its
//     query range widened by the importance gap g, plus the other's radius) separates
//     from its neighbours with weight 1 + 4g, walking or standing, and its query range is
//     widened to that reach: it makes way sooner and harder.
//   - On its own side: an agent whose neighbours are all less important steers neither
//     round them nor away from them (no avoidance, no separation) and keeps its line.
// Equal priorities avoid each other evenly. Overlaps that still happen are pushed apart
// evenly by the crowd.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::nav {

class NavWorld;

class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float angularSpeed = 120;  // degrees per second
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  int avoidancePriority = 50;  // 0 most important .. 99
  bool updateRotation = true;
  bool isStopped = false;  // holds the agent where it is without dropping its path

  // False when there is no baked mesh, the agent is not on it, or no point of the mesh
  // is near the target.
  bool SetDestination(Vec3 target);
  // Moves by offset at once, sliding along the mesh's edges (joystick driving); a path,
  // if any, is kept and followed on from the new place.
  void Move(Vec3 offset);
  // Puts the agent on the mesh at the point nearest position; false (and nothing moved)
  // when there is none near.
  bool Warp(Vec3 position);
  void ResetPath();

  Vec3 velocity() const { return velocity_; }
  Vec3 destination() const { return destination_; }
  float remainingDistance() const;
  // Set by a destination taken and kept after arrival, until ResetPath, Warp or a failed search.
  bool hasPath() const { return hasPath_; }
  bool pathPending() const;  // the crowd is still looking for the path
  bool isOnNavMesh() const { return slot_ >= 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  int slot_ = -1;  // index in the crowd while on the mesh
  Vec3 velocity_{0};
  Vec3 destination_{0};
  Vec3 written_{0};  // the position the last step gave the object
  double searchedAt_ = -1e9;  // game time of the last full path search
  bool hasPath_ = false;
};

}  // namespace engine::nav
