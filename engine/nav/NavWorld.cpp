/*
 * Keeps one Detour mesh, its query and its crowd for a world and runs the agents on them. A bake
 * gathers geometry and markers, swaps in the new mesh and puts the registered agents back on it. A
 * step first takes in positions moved from outside and refreshes the crowd's parameters, then
 * updates the crowd and writes positions, velocities and headings back. An agent's slot_ and its
 * bySlot entry mirror each other and must change together; slot_ is -1 while the agent is off the
 * mesh.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"

namespace engine::nav {
namespace {

constexpr float kMaxAgentRadius = 2;  // sizes the crowd's neighbour grid; larger agents still work
constexpr int kQueryNodes = 2048;
// Caps both the polygon path and the corner list. findPath keeps the start of a longer route, so
// its last polygon is not the goal and Path reports failure.
constexpr int kMaxPathPolys = 256;
const float kDestinationExtents[3] = {6, 3, 6};
const float kPlacementExtents[3] = {2, 3, 2};
constexpr float kArrived = 0.05f;
constexpr float kSlideDistance = 1;
constexpr double kSlideFor = 0.5;  // seconds
constexpr float kFollowDistance = 0.5f;

// Priority emulation, see NavMeshAgent.h.
constexpr float kBaseSeparation = 1;
constexpr float kSeparationGain = 4;
constexpr float kQueryRangeRadii = 6;
constexpr unsigned char kFullFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr unsigned char kLeaderFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

Vec3 V(const float* f) { return {f[0], f[1], f[2]}; }
float Flat(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

struct NavMeshFree {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// Turns the scale round so that larger means more important: 0 gives 1, 50 gives about 0.49, 99 or
// more gives 0.
float Importance(int priority) { return static_cast<float>(99 - std::clamp(priority, 0, 99)) / 99.0f; }

// The footprint of a box marker: the XZ hull of its eight world corners.
BakeObstacle BoxFootprint(const Mat4& m, Vec3 centre, Vec3 size) {
  BakeObstacle o;
  std::vector<Vec2> pts;
  o.minY = 1e30f, o.maxY = -1e30f;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the side on x, y and z: i = 5 is the corner at +x, -y, +z.
    Vec3 local = centre + Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * size;
    Vec3 w = Vec3(m * glm::vec4(local, 1));
    pts.push_back({w.x, w.z});
    o.minY = std::min(o.minY, w.y), o.maxY = std::max(o.maxY, w.y);
  }
  // Monotone chain hull.
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Positive when o2, a, b turn left. Both chains drop points at <= 0, which removes collinear
  // points and also doubled ones: an upright box projects its eight corners onto four places.
  auto cross = [](Vec2 o2, Vec2 a, Vec2 b) { return (a.x - o2.x) * (b.y - o2.y) - (a.y - o2.y) * (b.x - o2.x); };
  std::vector<Vec2> hull(pts.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  for (Vec2 p : hull) o.footprint.insert(o.footprint.end(), {p.x, 0, p.y});
  return o;
}

}  // namespace

// Query and crowd hold pointers into the mesh, so the mesh is declared first and destroyed last.
// The three are set together or all null, so a check of one stands for all.
struct NavWorld::Impl {
  std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  std::unique_ptr<dtCrowd, CrowdFree> crowd;
  dtQueryFilter filter;
  const NavMeshSurface* surface = nullptr;
  std::vector<Handle<NavMeshAgent>> agents;  // enabled, in order of enabling
  NavMeshAgent* bySlot[kMaxAgents] = {};
  bool freed = false;  // a slot came free: agents turned away may try again

  bool Nearest(Vec3 p, const float* extents, dtPolyRef* ref, Vec3* hit) const {
    if (!query) return false;
    float pt[3] = {p.x, p.y, p.z}, nearest[3];
    *ref = 0;
    // Detour reports success even when the box holds no polygon and leaves the reference 0, so
    // both are tested.
    if (dtStatusFailed(query->findNearestPoly(pt, extents, &filter, ref, nearest)) || !*ref) return false;
    *hit = V(nearest);
    return true;
  }
};

NavWorld::NavWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  impl_->filter.setIncludeFlags(0xffff);
  impl_->filter.setExcludeFlags(0);
  hook_ = world_.afterUpdateHook.Add([this] { Step(world_.clock().deltaTime); });
}

NavWorld::~NavWorld() { world_.afterUpdateHook.Remove(hook_); }

bool NavWorld::HasMesh() const { return impl_->mesh != nullptr; }

namespace {

void CollectSources(NavMeshSurface& surface, BakeInput& in) {
  auto walkable = [&](const SceneObject& obj) {
    int layer = obj.layer();
    // The range test comes first because shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined.
    return layer >= 0 && layer < 32 && (surface.walkableLayers >> layer) & 1u;
  };
  auto marked = [](const SceneObject& obj) {
    auto* o = obj.GetComponent<NavMeshObstacle>();
    return o && o->isActiveAndEnabled();
  };
  for (MeshRenderer* r : surface.gameObject().GetComponentsInChildren<MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || r->IsBeingDestroyed()) continue;
    SceneObject& obj = r->gameObject();
    if (walkable(obj) && !marked(obj)) AppendPrimitive(in, r->mesh, obj.transform().localToWorldMatrix());
  }
  for (Collider* c : surface.gameObject().GetComponentsInChildren<Collider>()) {
    if (!c->isActiveAndEnabled() || c->IsBeingDestroyed() || c->isTrigger()) continue;
    SceneObject& obj = c->gameObject();
    if (!walkable(obj) || marked(obj) || obj.GetComponent<MeshRenderer>()) continue;
    Mat4 m = obj.transform().localToWorldMatrix();
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      Mat4 local = glm::scale(glm::translate(Mat4(1), box->center()), box->size());
      AppendPrimitive(in, PrimitiveType::Box, m * local);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
      Mat4 local = glm::scale(glm::translate(Mat4(1), sphere->center()), Vec3(sphere->radius() * 2));
      AppendPrimitive(in, PrimitiveType::Sphere, m * local);
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      AppendCapsule(in, m, capsule->center(), capsule->radius(), capsule->height(), capsule->direction());
    }
  }
}

void CollectObstacles(World& world, float climb, float height, BakeInput& in) {
  for (NavMeshObstacle* o : world.FindObjectsOfType<NavMeshObstacle>()) {
    if (!o->isActiveAndEnabled() || o->IsBeingDestroyed()) continue;
    Mat4 m = o->transform().localToWorldMatrix();
    BakeObstacle b;
    if (o->shape == NavMeshObstacleShape::Box) {
      b = BoxFootprint(m, o->center, o->size);
    } else {
      Vec3 scale = o->transform().lossyScale();
      // The marker stays a round upright cylinder, so the larger horizontal scale wins: radius 0.5
      // under scale (2, 1, 3) gives 1.5.
      float r = o->radius * std::max(std::abs(scale.x), std::abs(scale.z));
      float h = o->height * std::abs(scale.y);
      b.cylinder = true;
      b.centre = Vec3(m * glm::vec4(o->center, 1));
      b.radius = r;
      b.minY = b.centre.y - h * 0.5f;
      b.maxY = b.centre.y + h * 0.5f;
    }
    // Reach the floor the marker stands on, and a floor just above its top.
    b.minY -= climb + 0.2f;
    b.maxY += height * 0.5f;
    in.obstacles.push_back(std::move(b));
  }
}

}  // namespace

// Replaces whatever mesh there was, even when the new bake fails: a false return leaves the world
// with no mesh and its agents off it. Their hasPath_ and destination_ survive, so a later
// successful bake sends them on again.
bool NavWorld::Bake(NavMeshSurface& surface) {
  BakeInput in;
  CollectSources(surface, in);
  CollectObstacles(world_, surface.agentClimb, surface.agentHeight, in);
  BakeSettings settings{surface.cellSize, surface.agentRadius, surface.agentHeight, surface.agentClimb,
                        surface.agentSlope};
  int size = 0;
  unsigned char* data = BakeNavMeshData(in, settings, &size);

  // The old crowd goes with the old mesh; agents join the new one below.
  for (auto& h : impl_->agents)
    if (NavMeshAgent* a = h.get()) a->slot_ = -1;
  std::fill(std::begin(impl_->bySlot), std::end(impl_->bySlot), nullptr);
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->surface = nullptr;
  if (!data) return false;

  std::unique_ptr<dtNavMesh, NavMeshFree> mesh(dtAllocNavMesh());
  // DT_TILE_FREE_DATA passes ownership of data to the mesh once the tile is added; without a mesh
  // object nothing has taken it, so it is freed here.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    if (!mesh) dtFree(data);
    return false;
  }
  // Built in locals and moved into impl_ only when all have succeeded, so an early return never
  // leaves a mesh without its crowd.
  std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !crowd ||
      !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get()))
    return false;
  dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  crowd->setObstacleAvoidanceParams(0, &avoid);
  impl_->mesh = std::move(mesh);
  impl_->query = std::move(query);
  impl_->crowd = std::move(crowd);
  impl_->surface = &surface;

  for (auto& h : impl_->agents) {
    NavMeshAgent* a = h.get();
    if (!a) continue;
    Place(*a, a->transform().position());
    if (a->slot_ >= 0 && a->hasPath_) SetDestination(*a, a->destination_);
  }
  return true;
}

void NavWorld::Clear(const NavMeshSurface* surface) {
  // A null surface clears whatever is there; otherwise only the surface that owns the current mesh
  // may, so destroying one baked earlier does no harm.
  if (surface && impl_->surface != surface) return;
  for (auto& h : impl_->agents)
    if (NavMeshAgent* a = h.get()) a->slot_ = -1, a->velocity_ = Vec3(0);
  std::fill(std::begin(impl_->bySlot), std::end(impl_->bySlot), nullptr);
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->surface = nullptr;
}

bool NavWorld::Sample(Vec3 p, Vec3 extents, Vec3* hit) const {
  float e[3] = {extents.x, extents.y, extents.z};
  dtPolyRef ref;
  Vec3 found;
  if (!impl_->Nearest(p, e, &ref, &found)) return false;
  if (hit) *hit = found;
  return true;
}

bool NavWorld::Path(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const {
  if (corners) corners->clear();
  dtPolyRef startRef, endRef;
  Vec3 start, end;
  if (!impl_->Nearest(from, kPlacementExtents, &startRef, &start) ||
      !impl_->Nearest(to, kPlacementExtents, &endRef, &end))
    return false;
  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  // When the goal cannot be reached findPath still succeeds, with a path to the polygon nearest
  // it; comparing the last polygon with endRef turns that into a failure.
  if (dtStatusFailed(impl_->query->findPath(startRef, endRef, s, e, &impl_->filter, path, &count, kMaxPathPolys)) ||
      count == 0 || path[count - 1] != endRef)
    return false;
  float straight[kMaxPathPolys * 3];
  int n = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(s, e, path, count, straight, nullptr, nullptr, &n, kMaxPathPolys)))
    return false;
  if (corners)
    for (int i = 0; i < n; ++i) corners->push_back(V(&straight[i * 3]));
  return true;
}

// The agent stays registered even if Place fails for want of a mesh or a slot; Bake and
// PrepareStep try it again later.
void NavWorld::Add(NavMeshAgent& agent) {
  if (std::find(impl_->agents.begin(), impl_->agents.end(), &agent) == impl_->agents.end())
    impl_->agents.emplace_back(&agent);
  agent.hasPath_ = false;
  agent.velocity_ = Vec3(0);
  Place(agent, agent.transform().position());
}

void NavWorld::Remove(NavMeshAgent& agent) {
  Unplace(agent);
  std::erase_if(impl_->agents, [&](const Handle<NavMeshAgent>& h) { return !h || h.get() == &agent; });
  agent.velocity_ = Vec3(0);
  agent.hasPath_ = false;
}

void NavWorld::Unplace(NavMeshAgent& agent) {
  if (agent.slot_ >= 0 && impl_->crowd) {
    impl_->crowd->removeAgent(agent.slot_);
    impl_->bySlot[agent.slot_] = nullptr;
    impl_->freed = true;
  }
  agent.slot_ = -1;
}

namespace {
dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.0f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  // A stopped agent keeps its target and gets speed 0, so it brakes and can resume without a new
  // search.
  p.maxSpeed = a.isStopped ? 0 : std::max(0.0f, a.speed);
  p.collisionQueryRange = std::max(0.1f, p.radius * kQueryRangeRadii);
  p.pathOptimizationRange = std::clamp(p.radius * 20, 1.0f, 10.0f);
  p.separationWeight = kBaseSeparation;
  p.updateFlags = kFullFlags;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}
}  // namespace

// Starts by leaving the crowd, so a failure leaves the agent off the mesh, and success gives it a
// slot with no target. hasPath_ is untouched: the caller must clear it or call SetDestination.
bool NavWorld::Place(NavMeshAgent& agent, Vec3 at) {
  Unplace(agent);
  dtPolyRef ref;
  Vec3 hit;
  if (!impl_->crowd || !impl_->Nearest(at, kPlacementExtents, &ref, &hit)) return false;
  dtCrowdAgentParams params = ParamsOf(agent);
  float pos[3] = {hit.x, hit.y, hit.z};
  int slot = impl_->crowd->addAgent(pos, &params);
  if (slot < 0) return false;
  agent.slot_ = slot;
  impl_->bySlot[slot] = &agent;
  agent.transform().SetPosition(hit);
  // Recording the position marks this move as our own, so PrepareStep does not take it for a push.
  agent.written_ = hit;
  return true;
}

bool NavWorld::SetDestination(NavMeshAgent& agent, Vec3 target) {
  if (agent.slot_ < 0) return false;
  dtPolyRef ref;
  Vec3 hit;
  // Most targets lie on the mesh: the small box finds them cheaply.
  if (!impl_->Nearest(target, kPlacementExtents, &ref, &hit) &&
      !impl_->Nearest(target, kDestinationExtents, &ref, &hit))
    return false;
  float pos[3] = {hit.x, hit.y, hit.z};
  // A target that only crept (a chase sets it every frame) slides the end of the path
  // along the mesh; anything else is a new search.
  // A path that has only slid for a while is searched anew, so that it never drifts far
  // from the shortest.
  dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent.slot_);
  const double now = world_.clock().time;
  bool slid = false;
  // A slide needs a complete, valid path searched less than 0.5 s ago and a target within 1 of the
  // last one. Each slide moves targetPos, so a slow chase can go far in small steps; searchedAt_
  // stays put and forces a search about twice a second.
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && !ag->partial && now - agent.searchedAt_ < kSlideFor &&
      dtVdistSqr(ag->targetPos, pos) < kSlideDistance * kSlideDistance &&
      ag->corridor.moveTargetPosition(pos, impl_->query.get(), &impl_->filter)) {
    // The slide stops at edges; if it did not end in the polygon found for the target, the path's
    // end is wrong and a full search follows.
    slid = ag->corridor.getLastPoly() == ref;
    if (slid) {
      ag->targetRef = ref;
      dtVcopy(ag->targetPos, ag->corridor.getTarget());
    }
  }
  if (!slid) {
    // This only files the request; the path is found during later crowd updates, and PathPending
    // is true until then. A refusal leaves the old destination_ in place.
    if (!impl_->crowd->requestMoveTarget(agent.slot_, ref, pos)) return false;
    agent.searchedAt_ = now;
  }
  agent.destination_ = hit;
  agent.hasPath_ = true;
  return true;
}

void NavWorld::Move(NavMeshAgent& agent, Vec3 offset) {
  if (agent.slot_ < 0) return;
  dtCrowdAgent* ag = impl_->crowd->getEditableAgent(agent.slot_);
  if (!ag || !ag->active) return;
  float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
  // The corridor slides the point along the mesh and keeps its start polygon in step; writing npos
  // alone would leave the path starting at the old place.
  if (!ag->corridor.movePosition(target, impl_->query.get(), &impl_->filter)) return;
  dtVcopy(ag->npos, ag->corridor.getPos());
  // The cached wall segments belong to the old position; resetting them makes the crowd gather new
  // ones.
  ag->boundary.reset();
  Vec3 p = V(ag->npos);
  agent.transform().SetPosition(p);
  agent.written_ = p;
}

bool NavWorld::Warp(NavMeshAgent& agent, Vec3 position) {
  if (!impl_->crowd) return false;
  dtPolyRef ref;
  Vec3 hit;
  // Looked up before Place, which would take the agent out of the crowd even when nothing is near.
  if (!impl_->Nearest(position, kPlacementExtents, &ref, &hit)) return false;
  if (!Place(agent, hit)) return false;
  agent.hasPath_ = false;
  agent.velocity_ = Vec3(0);
  return true;
}

void NavWorld::ResetPath(NavMeshAgent& agent) {
  agent.hasPath_ = false;
  if (agent.slot_ >= 0) impl_->crowd->resetMoveTarget(agent.slot_);
}

// Adds up the corners of the current corridor, so a route of 3 then 4 round a right angle gives 7,
// not the straight 5. While off the mesh, searching or already arrived there is no corridor target
// to follow, and the straight distance is used. 0 also means no path, so callers need hasPath_ to
// tell that from arrival.
float NavWorld::RemainingDistance(const NavMeshAgent& agent) const {
  if (!agent.hasPath_) return 0;
  Vec3 here = agent.transform().position();
  if (agent.slot_ < 0) return Distance(here, agent.destination_);
  const dtCrowdAgent* ag = impl_->crowd->getAgent(agent.slot_);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->corridor.getPathCount() == 0)
    return Distance(here, agent.destination_);
  float straight[kMaxPathPolys * 3];
  int n = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                                    ag->corridor.getPathCount(), straight, nullptr, nullptr, &n,
                                                    kMaxPathPolys)) ||
      n == 0)
    return Distance(here, agent.destination_);
  float length = 0;
  Vec3 prev = V(ag->npos);
  for (int i = 0; i < n; ++i) {
    Vec3 c = V(&straight[i * 3]);
    length += Distance(prev, c);
    prev = c;
  }
  return length;
}

bool NavWorld::PathPending(const NavMeshAgent& agent) const {
  if (agent.slot_ < 0 || !agent.hasPath_) return false;
  unsigned char s = impl_->crowd->getAgent(agent.slot_)->targetState;
  return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavWorld::PrepareStep() {
  dtCrowd& crowd = *impl_->crowd;
  // Positions moved by others since the last step: a small move is followed along the mesh,
  // a larger one is a warp that keeps the destination. An agent off the mesh tries again
  // when moved or when the crowd has made room.
  bool retry = impl_->freed;
  // Cleared before the loop, since the Place calls in it can free slots again; that counts for the
  // next step.
  impl_->freed = false;
  for (auto& h : impl_->agents) {
    NavMeshAgent* a = h.get();
    if (!a) continue;
    Vec3 p = a->transform().position();
    bool moved = Distance(p, a->written_) > 1e-4f;
    if (!moved && (a->slot_ >= 0 || !retry)) continue;
    // Taken as seen even if placing fails below, so an agent off the mesh is not looked up again
    // on every step while it stands still.
    a->written_ = p;
    // A nudge (a body on the object, a push) is followed along the mesh; a jump is a warp.
    if (a->slot_ >= 0) {
      Vec3 from = V(impl_->crowd->getAgent(a->slot_)->npos);
      if (Distance(p, from) < kFollowDistance) {
        Move(*a, p - from);
        continue;
      }
    }
    if (Place(*a, p) && a->hasPath_) SetDestination(*a, a->destination_);
  }

  // Priority emulation (see NavMeshAgent.h): the important agents are the few whose
  // priority is below the crowd's least important one.
  int least = 0;
  for (NavMeshAgent* a : impl_->bySlot)
    if (a) least = std::max(least, std::clamp(a->avoidancePriority, 0, 99));
  important_.clear();
  for (int i = 0; i < kMaxAgents; ++i)
    if (NavMeshAgent* a = impl_->bySlot[i]; a && std::clamp(a->avoidancePriority, 0, 99) < least)
      important_.push_back(i);

  for (int i = 0; i < kMaxAgents; ++i) {
    NavMeshAgent* a = impl_->bySlot[i];
    if (!a) continue;
    const dtCrowdAgent* ag = crowd.getAgent(i);
    dtCrowdAgentParams p = ParamsOf(*a);
    if (a->hasPath_ && a->stoppingDistance > 0 && Distance(V(ag->npos), a->destination_) <= a->stoppingDistance)
      p.maxSpeed = 0;
    // Walking agents spread from their equals, less as they come to their goal so that a
    // group can settle; standing ones hold still unless someone important comes by.
    bool walking = a->hasPath_ && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
                   ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
    float toGoal = walking ? std::sqrt(dtVdist2DSqr(ag->npos, ag->targetPos)) : 0;
    // The weight falls linearly over four radii: with radius 0.5 that is 2, so 1 away from the
    // goal it is 0.5.
    p.separationWeight = kBaseSeparation * std::clamp(toGoal / std::max(0.1f, p.radius * 4), 0.0f, 1.0f);
    float mine = Importance(a->avoidancePriority);
    float gap = 0, reach = 0;
    for (int j : important_) {
      NavMeshAgent* b = impl_->bySlot[j];
      float g = Importance(b->avoidancePriority) - mine;
      if (j == i || g <= 0) continue;
      // Priority 50 near priority 0, both of radius 0.5: g is about 0.51, so the range is 3 * 1.51
      // + 0.5, about 5, and the separation weight becomes about 3. The largest gap in range
      // decides both values.
      float range = p.collisionQueryRange * (1 + g) + b->radius;
      if (dtVdist2DSqr(ag->npos, crowd.getAgent(j)->npos) > range * range) continue;
      if (g > gap) gap = g, reach = range;
    }
    if (gap > 0) {
      p.separationWeight = kBaseSeparation * (1 + kSeparationGain * gap);
      p.collisionQueryRange = reach;
    }
    // Among only lesser neighbours an agent keeps its line: they make way.
    bool leader = ag->nneis > 0;
    for (int k = 0; k < ag->nneis && leader; ++k) {
      // The neighbour list dates from the last crowd update, so a slot in it may have been emptied
      // since; a null entry means not a leader.
      NavMeshAgent* b = impl_->bySlot[ag->neis[k].idx];
      leader = b && Importance(b->avoidancePriority) < mine;
    }
    // One that may not move has nothing to steer.
    if (leader || p.maxSpeed <= 0) p.updateFlags = kLeaderFlags;
    if (p.separationWeight <= 0) p.updateFlags &= static_cast<unsigned char>(~DT_CROWD_SEPARATION);
    crowd.updateAgentParameters(i, &p);
  }
}

void NavWorld::Step(float dt) {
  if (!impl_->crowd || dt <= 0) return;
  PrepareStep();
  impl_->crowd->update(dt, nullptr);
  for (int i = 0; i < kMaxAgents; ++i) {
    NavMeshAgent* a = impl_->bySlot[i];
    if (!a) continue;
    const dtCrowdAgent* ag = impl_->crowd->getAgent(i);
    Vec3 p = V(ag->npos);
    a->velocity_ = V(ag->vel);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) a->hasPath_ = false;
    // The crowd eases in without ever quite arriving: close enough, slow as it is by then,
    // is put on the spot.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && dtVdist2DSqr(ag->npos, ag->targetPos) < kArrived * kArrived) {
      dtCrowdAgent* edit = impl_->crowd->getEditableAgent(i);
      if (edit->corridor.movePosition(edit->targetPos, impl_->query.get(), &impl_->filter))
        dtVcopy(edit->npos, edit->corridor.getPos());
      // Clears targetPos, so it must follow the move to it. hasPath_ stays true, and the zeroed
      // velocities keep the agent from coasting on.
      impl_->crowd->resetMoveTarget(i);
      dtVset(edit->vel, 0, 0, 0);
      dtVset(edit->nvel, 0, 0, 0);
      p = V(edit->npos);
      a->velocity_ = Vec3(0);
    }
    Transform& t = a->transform();
    t.SetPosition(p);
    a->written_ = p;
    if (a->updateRotation && Flat(a->velocity_) > 1e-3f) Turn(*a, dt);
  }
}

void NavWorld::Turn(NavMeshAgent& a, float dt) {
  Transform& t = a.transform();
  Vec3 f = t.rotation() * Vec3(0, 0, 1);
  // Yaw is 0 along +z and grows toward +x, for the heading and the velocity alike.
  float yaw = std::atan2(f.x, f.z);
  float want = std::atan2(a.velocity_.x, a.velocity_.z);
  // Folds the difference into -180 to 180 degrees so the turn goes the short way: from 170 to -170
  // gives 20, not -340.
  float diff = std::remainder(want - yaw, 2 * glm::pi<float>());
  float step = glm::radians(std::max(0.0f, a.angularSpeed)) * dt;
  // At 120 degrees per second and a dt of 0.02 the limit is 2.4 degrees, and the clamp stops it
  // overshooting.
  yaw += std::clamp(diff, -step, step);
  // Built from yaw alone, so any pitch or roll is dropped.
  t.SetRotation(glm::angleAxis(yaw, Vec3(0, 1, 0)));
}

int NavWorld::agentCount() const {
  int n = 0;
  for (NavMeshAgent* a : impl_->bySlot) n += a ? 1 : 0;
  return n;
}

}  // namespace engine::nav
