#pragma once
// The world's navigation: the mesh baked last and the one crowd that moves every enabled
// NavMeshAgent (World::Service). The crowd steps on scaled time in the world's
// after-update hook, so agents move after Update and before LateUpdate (the camera
// follows where they went). Game code talks to NavMeshAgent, NavMeshSurface and NavMesh.h;
// this is their shared back end.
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
