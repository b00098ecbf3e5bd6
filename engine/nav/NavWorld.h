#pragma once
// The world's navigation: the mesh baked last and the one crowd that moves every enabled
// NavMeshAgent (World::Service). The crowd steps on scaled time in the world's
// after-update hook, so agents move after Update and before LateUpdate (the camera
// follows where they went). Game code talks to NavMeshAgent, NavMeshSurface and NavMesh.h;
// this is their shared back end.
//
// One step (skipped while the time scale is 0 or there is no mesh):
//   1. agents whose object was moved by other code follow it (a slide along the mesh, or a
//      warp); agents turned away earlier try to join again when moved or when room was made;
//   2. each agent's crowd parameters are refreshed from its fields, with the priority
//      emulation of NavMeshAgent.h;
//   3. DetourCrowd's update: paths, steering, avoidance, collisions, movement on the mesh;
//   4. each agent's position, velocity and turn are written back; one within 5 cm of its
//      destination is put on it and stands.
// A destination that crept less than 1 m (a chase) slides the end of the path along the
// mesh instead of a new search, for at most half a second before the next search.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace engine::nav {

class NavMeshAgent;
class NavMeshSurface;

class NavWorld {
 public:
  // Room the crowd is built for; agents past it stay off the mesh (isOnNavMesh false).
  static constexpr int kMaxAgents = 128;

  explicit NavWorld(World& world);
  ~NavWorld();
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  bool HasMesh() const;
  // Bakes the surface's snapshot; replaces the mesh and places every agent on it again.
  bool Bake(NavMeshSurface& surface);
  void Clear(const NavMeshSurface* surface);

  bool Sample(Vec3 p, Vec3 extents, Vec3* hit) const;
  bool Path(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const;

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  bool SetDestination(NavMeshAgent& agent, Vec3 target);
  void Move(NavMeshAgent& agent, Vec3 offset);
  bool Warp(NavMeshAgent& agent, Vec3 position);
  void ResetPath(NavMeshAgent& agent);
  float RemainingDistance(const NavMeshAgent& agent) const;
  bool PathPending(const NavMeshAgent& agent) const;

  // One crowd step of dt seconds (the hook calls it with the frame's scaled time).
  void Step(float dt);
  // Agents on the crowd now.
  int agentCount() const;

 private:
  struct Impl;
  bool Place(NavMeshAgent& agent, Vec3 at);
  void Unplace(NavMeshAgent& agent);
  void PrepareStep();
  static void Turn(NavMeshAgent& agent, float dt);

  World& world_;
  std::unique_ptr<Impl> impl_;
  std::vector<int> important_;  // scratch of PrepareStep
  Event<>::Id hook_ = 0;
};

}  // namespace engine::nav
