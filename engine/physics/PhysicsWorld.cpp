// Collider proxies, the order of one step, scene queries and the delivery of events.
// Bullet-facing parts are in Dynamics.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld* PhysicsWorld::Current() {
  World* w = World::Current();
  return w ? &w->Service<PhysicsWorld>() : nullptr;
}

// --- settings ---

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The matrix has 32 rows of 32 bits, so a layer outside 0 to 31 has no row or bit and the call
  // does nothing.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return;
  // A setting that is already in place stops here; the work below covers every collider and is
  // worth doing only for a real change.
  if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
  // Both rows are written so the matrix stays symmetric: ignoring layers 3 and 5 sets bit 5 of row
  // 3 and bit 3 of row 5, and a reader may look at either.
  auto set = [ignore](std::uint32_t& row, int bit) {
    if (ignore)
      row |= 1u << bit;
    else
      row &= ~(1u << bit);
  };
  set(ignoreMatrix_[layer1], layer2);
  set(ignoreMatrix_[layer2], layer1);
  RefilterAll();
  // The matrix alone can begin or end a pair of colliders that stay put, so all of them have to go
  // through the next trigger pass.
  MarkAllTouched();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  // Layers out of range count as not ignored, so LayersCollide answers true for them.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (ignoreMatrix_[layer1] >> layer2) & 1u;
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const { return !GetIgnoreLayerCollision(layer1, layer2); }

void PhysicsWorld::MarkAllTouched() {
  for (std::uint32_t s = 0; s < proxies_.size(); ++s)
    if (proxies_[s].collider) Touch(s);
}

// --- proxies ---

// The world's transform watch: this world's moves only, with no lookup on every move.
void PhysicsWorld::OnTransformMoved(void* self, Transform& t) {
  static_cast<PhysicsWorld*>(self)->moved_.emplace_back(&t.gameObject());
}

// The flag keeps a slot in the list at most once. SyncColliders clears it just before the refresh.
void PhysicsWorld::Queue(std::uint32_t slot) {
  ColliderProxy& p = proxies_[slot];
  if (p.queued) return;
  p.queued = true;
  queued_.push_back(slot);
}

// Same pattern as Queue, but the flag stays set until DetectTriggers has used the list.
void PhysicsWorld::Touch(std::uint32_t slot) {
  ColliderProxy& p = proxies_[slot];
  if (p.touched) return;
  p.touched = true;
  touched_.push_back(slot);
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.proxy_ >= 0) return;
  // This may grow the array and move its records, so the reference to the record is taken only
  // afterwards.
  const std::uint32_t slot = TakeSlot(proxies_, freeProxies_);
  ColliderProxy& p = proxies_[slot];
  // The generation must outlive the reset below. Starting again at 0 could make an old SlotRef
  // match the new collider in this slot.
  const std::uint32_t generation = p.generation;
  // A freed slot may still sit in this step's lists.
  const bool touched = p.touched, queued = p.queued;
  p = ColliderProxy{};
  p.generation = generation;
  p.touched = touched;
  p.queued = queued;
  p.collider = &c;
  p.object = &c.gameObject();
  p.transform = &c.transform();
  p.owner = p.object;
  p.id = c.GetInstanceID();
  p.layer = p.object->layer();
  p.trigger = c.isTrigger();
  // Makes the first Refresh run ResolveOwner, which finds the attached body; until then the owner
  // set above is provisional.
  p.shapeChanged = true;
  c.proxy_ = static_cast<int>(slot);
  ++colliderCount_;
  // Has to be balanced by the -1 in RemoveCollider: VisitMoved uses these counts to decide which
  // subtrees to walk.
  p.transform->AddWatchers(1);
  objectProxies_[p.object].push_back(slot);
  // The world shape is not computed here. The collider enters the broadphase at the next
  // SyncColliders, run by a step or by a query.
  Queue(slot);
  Touch(slot);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.proxy_ < 0) return;
  auto slot = static_cast<std::uint32_t>(c.proxy_);
  c.proxy_ = -1;
  ColliderProxy& p = proxies_[slot];
  // Must come before the pointers are cleared: it compares the proxy's object with the body's to
  // decide on a rebuild.
  DetachFromBody(slot);
  RemoveStatic(p);
  broadPhase_.Remove(slot);
  p.transform->AddWatchers(-1);
  if (auto it = objectProxies_.find(p.object); it != objectProxies_.end()) {
    std::erase(it->second, slot);
    if (it->second.empty()) objectProxies_.erase(it);
  }
  p.collider = nullptr;
  p.object = nullptr;
  p.transform = nullptr;
  p.owner = nullptr;
  // References taken earlier stop matching, even once the slot is reused: one taken at generation
  // 4 fails Valid when the slot is at 5. The slot may stay in queued_, where SyncColliders skips
  // it for its null collider.
  ++p.generation;
  freeProxies_.push_back(slot);
  --colliderCount_;
}

void PhysicsWorld::ColliderChanged(Collider& c) {
  if (c.proxy_ < 0) return;
  auto slot = static_cast<std::uint32_t>(c.proxy_);
  ColliderProxy& p = proxies_[slot];
  p.shapeChanged = true;
  Queue(slot);
  // Only colliders on the body's own object are part of its compound; one on a child object
  // changes without a rebuild.
  if (p.body >= 0 && bodies_[p.body].object == p.object) bodies_[p.body].rebuild = true;
}

// Walks up from the collider's own object and takes the nearest Rigidbody that has a body record;
// one without a record is passed over and the search goes on to the parent. The proxy must be an
// element of proxies_, since its slot is worked out from its address.
void PhysicsWorld::ResolveOwner(ColliderProxy& p) {
  int body = -1;
  for (SceneObject* o = p.object; o && body < 0; o = o->parent())
    for (auto& comp : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->body_ >= 0) {
        body = rb->body_;
        break;
      }
  p.parent = p.object->parent();
  auto slot = static_cast<std::uint32_t>(&p - proxies_.data());
  if (body != p.body) {
    // Detaching needs the old body index to find the list that holds this slot, so it runs before
    // the new index is stored.
    DetachFromBody(slot);
    p.body = body;
    AttachToBody(slot);
  }
  p.owner = body >= 0 ? bodies_[body].object : p.object;
  p.hearsEpoch = 0;  // the owner may be another object now
}

void PhysicsWorld::AttachToBody(std::uint32_t slot) {
  ColliderProxy& p = proxies_[slot];
  if (p.body < 0) return;
  BodyRecord& b = bodies_[p.body];
  b.proxies.push_back(slot);
  // Every attached collider is listed with the body, but only those on its own object go into its
  // shape. These give up their static object, or they would be in Bullet twice.
  if (b.object == p.object) {
    b.rebuild = true;
    RemoveStatic(p);
  }
}

void PhysicsWorld::DetachFromBody(std::uint32_t slot) {
  ColliderProxy& p = proxies_[slot];
  if (p.body < 0) return;
  BodyRecord& b = bodies_[p.body];
  std::erase(b.proxies, slot);
  if (b.object == p.object) b.rebuild = true;
  p.body = -1;
  p.owner = p.object;
}

void PhysicsWorld::Refresh(std::uint32_t slot) {
  ColliderProxy& p = proxies_[slot];
  const bool shapeChanged = p.shapeChanged;
  if (shapeChanged || p.object->parent() != p.parent) ResolveOwner(p);
  const int layer = p.object->layer();
  // Compared before the cached layer is overwritten on the next line.
  const bool layerChanged = layer != p.layer;
  p.layer = layer;
  p.trigger = p.collider->isTrigger();
  // VisitMoved compares against this stamp, so an object reported several times is refreshed once.
  p.stamp = p.transform->WorldStamp();
  p.shape = shapes::FromCollider(*p.collider);
  p.shapeChanged = false;
  if (broadPhase_.Contains(slot))
    broadPhase_.Move(slot, p.shape.bounds);
  else
    broadPhase_.Insert(slot, p.shape.bounds);
  Touch(slot);

  // A collider in the body's compound moves with the body, so a new pose alone needs no rebuild,
  // only a new layer or shape does. Any other solid collider is kept as a static object, and any
  // other trigger has none.
  const bool bodyPart = p.body >= 0 && bodies_[p.body].object == p.object;
  if (bodyPart) {
    if (layerChanged || shapeChanged) bodies_[p.body].rebuild = true;
  } else if (!p.trigger) {
    UpdateStatic(p, shapeChanged);
  } else {
    RemoveStatic(p);
  }
}

void PhysicsWorld::VisitMoved(SceneObject& obj) {
  // Starts as the count for the whole subtree; taking off each child's count leaves the watchers
  // on this object itself. With 3 in total and children holding 2 and 0, 1 remains here, and the
  // child with 0 returns at once.
  int own = obj.transform().watchersBelow();
  if (own == 0) return;
  for (auto& child : obj.children()) {
    own -= child->transform().watchersBelow();
    VisitMoved(*child);
  }
  if (own == 0) return;
  auto it = objectProxies_.find(&obj);
  if (it == objectProxies_.end()) return;
  for (std::uint32_t slot : it->second) {
    const ColliderProxy& p = proxies_[slot];
    // The same object may be listed many times; only a real change costs a refresh.
    if (p.transform->WorldStamp() != p.stamp || obj.layer() != p.layer) Refresh(slot);
  }
}

// Queued proxies go first: their refresh records the current stamp, so the walk over moved objects
// finds them up to date and does not refresh them again.
void PhysicsWorld::SyncColliders() {
  for (std::size_t i = 0; i < queued_.size(); ++i) {
    std::uint32_t slot = queued_[i];
    proxies_[slot].queued = false;
    if (proxies_[slot].collider) Refresh(slot);
  }
  queued_.clear();
  // Refreshing never moves a transform, so the list does not grow while it is walked.
  std::vector<Handle<SceneObject>> moved;
  moved.swap(moved_);
  for (auto& h : moved)
    if (SceneObject* obj = h.get()) VisitMoved(*obj);
  moved.clear();
  if (moved_.empty()) moved_.swap(moved);  // keep the capacity
}

// --- the step ---

void PhysicsWorld::Step(float dt) {
  if (dt <= 0 || stepping_) return;
  stepping_ = true;
  // Refresh marks bodies for rebuilding, so this has to run before SyncBodiesIn.
  SyncColliders();
  SyncBodiesIn();
  StepBullet(dt);
  WriteBodiesOut();
  ReadContacts();
  DetectTriggers();
  stepping_ = false;
  // Colliders switched on, moved or changed by the callbacks are looked at in the next step.
  std::vector<PairEvent> triggerEvents = std::move(triggerEvents_);
  // The events are walked from locals, so a callback that runs DetectTriggers writes to the
  // members and not to the list being delivered. Moving them back afterwards keeps their storage
  // for the next step.
  std::vector<PairEvent> contactEvents = std::move(contactEvents_);
  Deliver(triggerEvents, true);
  Deliver(contactEvents, false);
  triggerEvents_ = std::move(triggerEvents);
  contactEvents_ = std::move(contactEvents);
}

void PhysicsWorld::DetectTriggers() {
  // In a step this is the second sync: it picks up the transforms written after the Bullet step,
  // so triggers are tested at the new poses.
  SyncColliders();
  triggers_.Update(proxies_, touched_, broadPhase_, ignoreMatrix_, triggerEvents_);
  // Flags and list are cleared together; a flag left set would make Touch ignore that slot from
  // then on.
  for (std::uint32_t s : touched_) proxies_[s].touched = false;
  touched_.clear();
}

// --- delivery ---

namespace {
// Relies on the enums lining up: Enter is phase 0, and the three callbacks of each kind follow one
// another in the order of the phases.
ContactCallback CallbackOf(ContactPhase phase, bool trigger) {
  const int first = trigger ? static_cast<int>(ContactCallback::TriggerEnter) : static_cast<int>(ContactCallback::CollisionEnter);
  return static_cast<ContactCallback>(first + static_cast<int>(phase));
}

void Call(Component& c, ContactPhase phase, bool trigger, Collider& other) {
  if (trigger) {
    switch (phase) {
      case ContactPhase::Enter: return Guarded("OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
      case ContactPhase::Stay: return Guarded("OnTriggerStay", [&] { c.OnTriggerStay(other); });
      case ContactPhase::Exit: return Guarded("OnTriggerExit", [&] { c.OnTriggerExit(other); });
    }
    return;
  }
  Collision collision(other);
  switch (phase) {
    case ContactPhase::Enter: return Guarded("OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
    case ContactPhase::Stay: return Guarded("OnCollisionStay", [&] { c.OnCollisionStay(collision); });
    case ContactPhase::Exit: return Guarded("OnCollisionExit", [&] { c.OnCollisionExit(collision); });
  }
}
}  // namespace

void PhysicsWorld::Deliver(const std::vector<PairEvent>& events, bool trigger) {
  // Validity is tested first because a freed slot has a null collider.
  auto live = [this](const PairEvent& e) {
    return Valid(e.a) && Valid(e.b) && !proxies_[e.a.slot].collider->IsBeingDestroyed() &&
           !proxies_[e.b.slot].collider->IsBeingDestroyed();
  };
  // One side: the components of the collider's object, then of its body's object. While both
  // proxies are valid both objects exist (switching off or freeing a collider frees its slot),
  // so the objects are checked through the slots, not held. Only components whose type
  // overrides the callback hear it (most keep the empty one: a kept pair's stay would otherwise
  // visit every component of both objects every step); an object none of whose components does
  // is passed over without a look at them.
  auto side = [&](const PairEvent& e, SlotRef self, SlotRef other) {
    if (!Valid(self)) return;
    const ContactCallback callback = CallbackOf(e.phase, trigger);
    ColliderProxy& p = proxies_[self.slot];
    SceneObject* targets[2] = {p.object, p.owner};
    // Without a body on another object both targets are the same, and one pass keeps the event
    // from being heard twice.
    const int count = targets[1] != targets[0] ? 2 : 1;
    if (p.hearsEpoch != SceneObject::hearingEpoch()) {
      p.hearsEpoch = SceneObject::hearingEpoch();
      p.hears[0] = targets[0]->hearing();
      p.hears[1] = targets[1]->hearing();
    }
    const std::uint8_t hears[2] = {p.hears[0], count > 1 ? p.hears[1] : std::uint8_t{0}};  // callbacks may add proxies
    if (((hears[0] | hears[1]) & ContactBit(callback)) == 0) return;  // nobody on this side listens
    if (!live(e)) return;
    bool first = true;
    for (int t = 0; t < count; ++t) {
      SceneObject* obj = targets[t];
      if ((hears[t] & ContactBit(callback)) == 0) continue;
      bool heard = false;
      // The count is taken before any callback, so a component added by one does not hear this
      // event. Indexing stays valid if the vector reallocates.
      const std::size_t n = obj->components().size();
      for (std::size_t i = 0; i < n; ++i) {
        Component* c = obj->components()[i].get();
        if (!c->MayOverride(callback) || c->IsBeingDestroyed()) continue;
        // Any earlier callback may have switched off or destroyed either collider. The first call
        // is covered by the check before the loop.
        if (!first && !live(e)) return;
        first = false;
        heard = true;
        Call(*c, e.phase, trigger, *proxies_[other.slot].collider);
      }
      if (heard) continue;
      // The mask promised a listener but none was found, so it is counted afresh and later events
      // can pass this object over. The slot is looked up again because callbacks may have freed it
      // or moved the array.
      obj->RecountHearing();
      if (Valid(self)) proxies_[self.slot].hears[t] = obj->hearing();
    }
  };
  for (const PairEvent& e : events) {
    side(e, e.a, e.b);
    side(e, e.b, e.a);
  }
}

// --- queries ---

bool PhysicsWorld::QueryHitsTriggers(QueryTriggerInteraction q) const {
  if (q == QueryTriggerInteraction::UseGlobal) return queriesHitTriggers_;
  return q == QueryTriggerInteraction::Collide;
}

template <class Visit>
void PhysicsWorld::QueryShape(const shapes::WorldShape& shape, int layerMask, QueryTriggerInteraction q,
                              Visit&& visit) {
  // Lets a query see transforms set just before it, without waiting for a step.
  SyncColliders();
  const bool hitTriggers = QueryHitsTriggers(q);
  const auto mask = static_cast<std::uint32_t>(layerMask);
  broadPhase_.Query(shape.bounds, [&](std::uint32_t slot) {
    ColliderProxy& p = proxies_[slot];
    // Bit n of the mask admits layer n: a mask of 8 admits layer 3 only, and -1 admits all. The &
    // 31 keeps the shift within the width of the type.
    if (!p.collider || !((mask >> (p.layer & 31)) & 1u)) return;
    if (p.trigger && !hitTriggers) return;
    visit(p);
  });
}

namespace {
std::vector<Collider*> ByCreation(std::vector<std::pair<int, Collider*>>& found) {
  std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  Vec3 dir = Normalized(direction);
  // Written as a negated comparison so that a NaN distance is turned away too.
  if (dir == Vec3(0) || !(maxDistance > 0)) return hits;
  // An infinite distance would give NaN bounds: along (1, 0, 0) the y and z parts would be
  // infinity times 0.
  maxDistance = std::min(maxDistance, 1e7f);
  Vec3 end = origin + dir * maxDistance;
  shapes::WorldShape ray;
  // QueryShape reads only the bounds. A ray may run towards smaller coordinates: from x = 5 along
  // -x for 3 it ends at 2, giving 2 to 5.
  ray.bounds = {glm::min(origin, end), glm::max(origin, end)};
  std::vector<int> ids;
  QueryShape(ray, layerMask, q, [&](ColliderProxy& p) {
    shapes::RayHit h;
    if (!shapes::Raycast(p.shape, origin, dir, maxDistance, &h)) return;
    hits.push_back({p.collider, h.point, h.normal, h.distance});
    ids.push_back(p.id);
  });
  // Indices are sorted rather than hits, because hits and ids are parallel arrays and the ids
  // settle equal distances.
  std::vector<std::size_t> order(hits.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return hits[a].distance != hits[b].distance ? hits[a].distance < hits[b].distance : ids[a] < ids[b];
  });
  std::vector<RaycastHit> sorted;
  sorted.reserve(hits.size());
  for (std::size_t i : order) sorted.push_back(hits[i]);
  return sorted;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, q);
  if (hits.empty()) return false;
  // The list is sorted nearest first. On a miss the caller's hit is left as it was.
  if (hit) *hit = hits.front();
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction q) {
  std::vector<std::pair<int, Collider*>> found;
  shapes::WorldShape probe = shapes::MakeSphere(center, radius);
  QueryShape(probe, layerMask, q, [&](ColliderProxy& p) {
    // The broadphase compares bounds only, so a collider near a corner of the sphere's box can
    // still fail this exact test.
    if (shapes::Overlap(probe, p.shape)) found.emplace_back(p.id, p.collider);
  });
  return ByCreation(found);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, int layerMask,
                                                QueryTriggerInteraction q) {
  std::vector<std::pair<int, Collider*>> found;
  // MakeBox takes the orientation before the half extents, the reverse of this method's
  // parameters.
  shapes::WorldShape probe = shapes::MakeBox(center, orientation, halfExtents);
  QueryShape(probe, layerMask, q, [&](ColliderProxy& p) {
    if (shapes::Overlap(probe, p.shape)) found.emplace_back(p.id, p.collider);
  });
  return ByCreation(found);
}

}  // namespace engine
