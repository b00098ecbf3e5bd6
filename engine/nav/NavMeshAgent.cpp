/*
 * Passes each agent call to the world's NavWorld, which holds the crowd and writes its results
 * into the agent's private fields. Enabling joins the agent to it and disabling takes it out.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavWorld.h"

namespace engine::nav {

bool NavMeshAgent::SetDestination(Vec3 target) { return world().Service<NavWorld>().SetDestination(*this, target); }
void NavMeshAgent::Move(Vec3 offset) { world().Service<NavWorld>().Move(*this, offset); }
bool NavMeshAgent::Warp(Vec3 position) { return world().Service<NavWorld>().Warp(*this, position); }
void NavMeshAgent::ResetPath() { world().Service<NavWorld>().ResetPath(*this); }
float NavMeshAgent::remainingDistance() const { return world().Service<NavWorld>().RemainingDistance(*this); }
bool NavMeshAgent::pathPending() const { return world().Service<NavWorld>().PathPending(*this); }
// Works before any bake too: the agent is then only registered, and the next successful bake tries
// to place it.
void NavMeshAgent::OnEnable() { world().Service<NavWorld>().Add(*this); }
void NavMeshAgent::OnDisable() {
  // During a world's teardown the navigation may be gone already (or never made).
  if (auto* nav = world().FindService<NavWorld>()) nav->Remove(*this);
}

}  // namespace engine::nav
