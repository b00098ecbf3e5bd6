#include "engine/nav/NavWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::nav {

// Stand-in until the Recast back end lands: the mesh is the plane y = 0 and agents walk
// straight lines.
struct NavWorld::Impl {
  const NavMeshSurface* surface = nullptr;
  std::vector<Handle<NavMeshAgent>> agents;
};

NavWorld::NavWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  hook_ = world_.afterUpdateHook.Add([this] { Step(world_.clock().deltaTime); });
}

NavWorld::~NavWorld() { world_.afterUpdateHook.Remove(hook_); }

bool NavWorld::HasMesh() const { return impl_->surface != nullptr; }

bool NavWorld::Bake(NavMeshSurface& surface) {
  impl_->surface = &surface;
  return true;
}

void NavWorld::Clear(const NavMeshSurface* surface) {
  if (!surface || impl_->surface == surface) impl_->surface = nullptr;
}

bool NavWorld::Sample(Vec3 p, Vec3, Vec3* hit) const {
  if (!HasMesh()) return false;
  if (hit) *hit = Vec3(p.x, 0, p.z);
  return true;
}

bool NavWorld::Path(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  if (!HasMesh()) return false;
  if (corners) *corners = {Vec3(from.x, 0, from.z), Vec3(to.x, 0, to.z)};
  return true;
}

void NavWorld::Add(NavMeshAgent& agent) {
  if (agent.slot_ >= 0) return;
  agent.slot_ = static_cast<int>(impl_->agents.size());
  impl_->agents.emplace_back(&agent);
  agent.written_ = agent.transform().position();
}

void NavWorld::Remove(NavMeshAgent& agent) {
  std::erase_if(impl_->agents, [&](const Handle<NavMeshAgent>& h) { return !h || h.get() == &agent; });
  agent.slot_ = -1;
  agent.velocity_ = Vec3(0);
  agent.hasPath_ = false;
  for (std::size_t i = 0; i < impl_->agents.size(); ++i) impl_->agents[i]->slot_ = static_cast<int>(i);
}

bool NavWorld::SetDestination(NavMeshAgent& agent, Vec3 target) {
  Vec3 hit;
  if (agent.slot_ < 0 || !Sample(target, Vec3(2), &hit)) return false;
  agent.destination_ = hit;
  agent.hasPath_ = true;
  return true;
}

void NavWorld::Move(NavMeshAgent& agent, Vec3 offset) {
  if (agent.slot_ < 0 || !HasMesh()) return;
  Vec3 p = agent.transform().position() + Vec3(offset.x, 0, offset.z);
  agent.transform().SetPosition(p);
  agent.written_ = p;
}

bool NavWorld::Warp(NavMeshAgent& agent, Vec3 position) {
  Vec3 hit;
  if (!Sample(position, Vec3(2), &hit)) return false;
  agent.transform().SetPosition(hit);
  agent.written_ = hit;
  agent.hasPath_ = false;
  agent.velocity_ = Vec3(0);
  return true;
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
  agent.hasPath_ = false;
  agent.velocity_ = Vec3(0);
}

float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
  return agent.hasPath_ ? Distance(agent.transform().position(), agent.destination_) : 0;
}

void NavWorld::Step(float dt) {
  if (dt <= 0) return;
  for (auto& h : impl_->agents) {
    NavMeshAgent* a = h.get();
    if (!a || !a->hasPath_ || a->isStopped) continue;
    Vec3 p = a->transform().position();
    Vec3 to = a->destination_ - p;
    to.y = 0;
    float d = glm::length(to);
    if (d <= std::max(a->stoppingDistance, 1e-3f)) {
      a->velocity_ = Vec3(0);
      continue;
    }
    float step = std::min(d, a->speed * dt);
    a->velocity_ = to / d * (step / dt);
    p += to / d * step;
    a->transform().SetPosition(p);
    a->written_ = p;
  }
}

bool NavWorld::PathPending(const NavMeshAgent&) const { return false; }

int NavWorld::agentCount() const { return static_cast<int>(impl_->agents.size()); }

}  // namespace engine::nav
