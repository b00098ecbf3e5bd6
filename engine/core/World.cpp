/*
 * Owns the loaded scenes and drives their objects and components through each frame. A registered
 * component sits in several lists at once (all components, the bucket of its concrete type, the
 * phase lists), which the lookups and Step read in order of addition. Destroy only marks and
 * queues; FlushDestruction later runs the callbacks and frees the memory. Unregister leaves null
 * gaps that CompactComponents closes at the end of Step, so a loop walking by index keeps its
 * place. Callbacks may create, destroy or queue more, hence the loops that read the size again on
 * each turn and the queues moved out before they are run.
 */
#include "engine/core/World.h"

#include "engine/core/WorldInside.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<World*>& Worlds() {
  static std::vector<World*> w;
  return w;
}
}  // namespace

// The persistent scene goes in first and is kept by LoadSceneNow, so Find and FindWithTag look
// through its roots before those of the other scenes.
World::World() : in_(std::make_unique<Inside>(*this)) {
  auto persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  persistent_ = persistent.get();
  in_->scenes_.push_back(std::move(persistent));
  auto first = std::make_unique<Scene>(-2, "Untitled");
  active_ = first.get();
  in_->scenes_.push_back(std::move(first));
  Worlds().push_back(this);
}

// Objects go first, while scenes, routines and services still exist, because OnDisable and
// OnDestroy may use them. The world leaves Worlds() last, so Current() can still return it during
// those callbacks.
World::~World() {
  for (auto& s : in_->scenes_)
    for (auto& r : s->roots_) Destroy(r.get());
  in_->FlushDestruction();
  in_->routines_.Clear();
  in_->invocations_.clear();
  in_->scenes_.clear();
  // Services go in reverse order of creation.
  while (!in_->serviceOrder_.empty()) in_->serviceOrder_.pop_back();
  in_->services_.clear();
  std::erase(Worlds(), this);
}

World* World::Current() { return Worlds().empty() ? nullptr : Worlds().back(); }

RoutineScheduler& World::routines() { return in_->routines_; }

std::size_t World::phaseCalls(UpdatePhase phase) const { return in_->phases_[Inside::Index(phase)].calls; }

// Null is a normal input here: buckets keep a gap for each unregistered component until they are
// compacted.
bool World::Inside::Findable(const Component* c, bool includeInactive) {
  return c && !c->destroying_ && !c->owner_->IsBeingDestroyed() && (includeInactive || c->owner_->activeInHierarchy());
}

// Each bucket is in order of addition, so its first findable component is also its earliest and
// the inner loop can stop there. Between buckets the lower slot_ wins: candidates in slots 7 and 3
// give the one in 3.
Component* World::FindFirst(std::type_index type, TypeTest test, bool includeInactive) const {
  Component* first = nullptr;
  for (const ComponentBucket* b : in_->Matching(type, test)) {
    for (Component* c : b->items) {
      if (!Inside::Findable(c, includeInactive)) continue;
      if (!first || c->slot_ < first->slot_) first = c;
      break;
    }
  }
  return first;
}

std::vector<Component*> World::FindAll(std::type_index type, TypeTest test, bool includeInactive) const {
  std::vector<Component*> found;
  int lists = 0;
  for (const ComponentBucket* b : in_->Matching(type, test)) {
    std::size_t before = found.size();
    for (Component* c : b->items)
      if (Inside::Findable(c, includeInactive)) found.push_back(c);
    // Counts the buckets that gave something. One bucket alone is already in order of addition, so
    // the sort is needed only when two or more were joined.
    lists += found.size() > before ? 1 : 0;
  }
  if (lists > 1) Inside::SortByAddition(found);
  return found;
}

void* World::ServiceOf(std::type_index type) const {
  auto it = in_->services_.find(type);
  return it == in_->services_.end() ? nullptr : it->second.get();
}

void World::AddService(std::type_index type, std::shared_ptr<void> service) {
  in_->serviceOrder_.push_back(service);
  in_->services_.emplace(type, std::move(service));
}

template <class F>
void World::Inside::ForEachRunning(UpdatePhase phase, F&& f) {
  PhaseList& list = phases_[Index(phase)];
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    Component* c = list.items[i];
    if (c && c->started_ && c->enableDelivered_ && !c->destroying_) {
      ++list.calls;
      f(c);
    }
  }
}

// A child takes its parent's scene and active state, so an object created under an inactive parent
// starts inactive in the hierarchy. Without a parent it becomes a root of the active scene. The
// scene or parent owns the object; the returned pointer does not.
SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
    parent->transform_.NotifyListener();
  } else {
    raw->scene_ = active_;
    active_->roots_.push_back(std::move(obj));
  }
  return raw;
}

// With a delay the object is not marked yet, only listed with its due time: at time 10 a delay of
// 2 gives 12, and the first Step whose clock reaches 12 passes it back here without a delay. This
// is scaled time, so a timeScale of 0 holds it off. The destroying_ test keeps an object from
// being queued twice.
void World::Destroy(SceneObject* obj, float delay) {
  if (!obj) return;
  if (delay > 0) {
    in_->timedDestroys_.push_back({obj, nullptr, clock_.time + delay});
    return;
  }
  if (obj->destroying_) return;
  obj->destroying_ = true;
  ++SceneObject::dying_;
  in_->destroyObjects_.push_back(obj);
}

void World::Destroy(Component* comp, float delay) {
  if (!comp) return;
  if (delay > 0) {
    in_->timedDestroys_.push_back({nullptr, comp, clock_.time + delay});
    return;
  }
  if (comp->destroying_) return;
  // From here on lookups and phase passes skip the component, though its memory and its place in
  // the lists last until the flush.
  comp->destroying_ = true;
  in_->destroyComponents_.push_back(comp);
}

void World::DontDestroyOnLoad(SceneObject* obj) {
  if (!obj) return;
  // Only roots belong directly to a scene, so the whole tree moves, even when the call names a
  // child deep inside it.
  obj = obj->root();
  if (obj->scene_ == persistent_) return;
  auto self = obj->DetachSelf();
  obj->SetSceneRecursive(persistent_);
  persistent_->roots_.push_back(std::move(self));
}

// With two scopes open the first close lowers the count from 2 to 1 and returns; the second
// reaches 0 and runs the queue. If an Awake opens and closes a scope of its own, the count reaches
// 0 again inside this loop: the inner call works through the queue and clears it, and the outer
// loop then ends.
void World::EndConstruction() {
  if (--constructing_ > 0) return;
  // Awake/OnEnable in the order components were added; callbacks may queue more.
  for (std::size_t i = 0; i < in_->pendingAwake_.size(); ++i) {
    Component* c = in_->pendingAwake_[i].get();
    if (!c) continue;
    c->queuedAwake_ = false;
    if (c->owner_->activeInHierarchy()) in_->Activate(c);
  }
  in_->pendingAwake_.clear();
}

// Must run on a fully constructed component: typeid(*c) yields the dynamic type, which inside a
// base constructor would still be the base. The slots stored in c let Unregister find its entries
// without a search.
void World::Inside::Register(Component* c) {
  c->slot_ = components_.size();
  components_.push_back(c);
  auto& bucket = buckets_[typeid(*c)];
  if (!bucket) bucket = std::make_unique<ComponentBucket>();
  c->bucket_ = bucket.get();
  c->typeSlot_ = bucket->items.size();
  bucket->items.push_back(c);
  const auto hearing = static_cast<std::uint8_t>(c->owner_->hearing_ | ~bucket->quietContacts);
  if (hearing != c->owner_->hearing_) {
    c->owner_->hearing_ = hearing;
    ++SceneObject::hearingEpoch_;
  }
  for (std::size_t p = 0; p < kUpdatePhases; ++p) {
    if (bucket->skips[p]) continue;
    c->phaseSlot_[p] = phases_[p].items.size();
    phases_[p].items.push_back(c);
  }
  // A query's test needs an instance, so a type is tested when its live count goes from 0 to 1. A
  // bucket stays in the query lists after its last component goes, hence the search for it before
  // adding it again.
  if (bucket->live++ > 0) return;
  // First live one of its type: the queries it answers now list its type.
  for (auto& [type, query] : queries_) {
    auto& list = query.buckets;
    if (std::find(list.begin(), list.end(), bucket.get()) == list.end() && query.test(c))
      list.push_back(bucket.get());
  }
}

// Entries are set to null, not erased, because a pass may be walking these lists and the other
// components' stored slots must stay right. The dirty flag keeps a bucket from entering
// dirtyBuckets_ twice.
void World::Inside::Unregister(Component* c) {
  components_[c->slot_] = nullptr;
  ++deadComponents_;
  for (std::size_t p = 0; p < kUpdatePhases; ++p) {
    if (c->phaseSlot_[p] == Component::kNoSlot) continue;
    phases_[p].items[c->phaseSlot_[p]] = nullptr;
    phases_[p].dirty = true;
    c->phaseSlot_[p] = Component::kNoSlot;
  }
  ComponentBucket* b = c->bucket_;
  b->items[c->typeSlot_] = nullptr;
  --b->live;
  if (!b->dirty) {
    b->dirty = true;
    dirtyBuckets_.push_back(b);
  }
}

const std::vector<ComponentBucket*>& World::Inside::AddQuery(std::type_index type, TypeTest test) const {
  TypeQuery query{test, {}};
  for (auto& [t, bucket] : buckets_) {
    if (bucket->live == 0) continue;  // tested when its type comes back
    auto it = std::find_if(bucket->items.begin(), bucket->items.end(), [](Component* c) { return c != nullptr; });
    if (test(*it)) query.buckets.push_back(bucket.get());
  }
  return queries_.emplace(type, std::move(query)).first->second.buckets;
}

void World::Inside::SortByAddition(std::vector<Component*>& list) {
  std::sort(list.begin(), list.end(), [](const Component* a, const Component* b) { return a->slot_ < b->slot_; });
}

// Brings a component as far as its state allows: Awake once in its life, OnEnable if it is
// enabled, then a place in the queue for Start. Repeated calls do no harm, since each step is
// guarded by its own flag, set before the callback so that a nested call cannot deliver it twice.
void World::Inside::Activate(Component* c) {
  if (c->destroying_) return;
  if (world.constructing_ > 0) {
    if (!c->queuedAwake_) {
      c->queuedAwake_ = true;
      pendingAwake_.push_back(c);
    }
    return;
  }
  Handle<Component> alive(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded("beforeAwake", [&] { world.beforeAwake.Invoke(*c); });
    Guarded("Awake", [&] { c->Awake(); });
    // Awake may have removed the component or switched its object off; OnEnable must not follow
    // then.
    if (!alive || !c->owner_->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enableDelivered_) {
    c->enableDelivered_ = true;
    Guarded("OnEnable", [&] { c->OnEnable(); });
    if (alive && !c->started_ && !c->queuedStart_) {
      c->queuedStart_ = true;
      pendingStart_.push_back(c);
    }
  }
}

// OnDisable answers a delivered OnEnable and nothing else, while routines are stopped in either
// case.
void World::Inside::Deactivate(Component* c) {
  if (c->enableDelivered_) {
    c->enableDelivered_ = false;
    Guarded("OnDisable", [&] { c->OnDisable(); });
  }
  routines_.StopAll(c);
}

void World::Inside::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // The batch is moved out because a Start may queue more. The outer loop takes those as well,
    // so components activated by a Start get their own Start within this same call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c) continue;
      // Cleared even if Start is skipped below: a component disabled while it waited can then be
      // queued again by the Activate that enables it.
      c->queuedStart_ = false;
      if (c->started_ || !c->enableDelivered_ || c->destroying_) continue;
      c->started_ = true;
      Guarded("Start", [&] { c->Start(); });
    }
  }
}

SceneObject* World::Find(std::string_view name) const {
  auto slash = name.find('/');
  for (auto& s : in_->scenes_) {
    for (auto& r : s->roots_) {
      if (!r->activeInHierarchy() || r->IsBeingDestroyed()) continue;
      if (slash != std::string_view::npos) {
        // For "a/b/c" the root must be named "a" and "b/c" is looked up below it. If that fails or
        // the result is inactive, the next root is tried.
        if (r->name() != name.substr(0, slash)) continue;
        if (auto* t = r->transform().Find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy())
          return &t->gameObject();
        continue;
      }
      // Depth first search by name.
      std::vector<SceneObject*> stack{r.get()};
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o;
        // Children are pushed last to first, so the first child is popped first and the search
        // follows sibling order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
      }
    }
  }
  return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  for (auto& s : in_->scenes_) {
    for (auto& r : s->roots_) {
      std::vector<SceneObject*> stack{r.get()};
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy() || o->IsBeingDestroyed()) continue;
        if (o->tag() == tag) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
      }
    }
  }
  return nullptr;
}

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  in_->sceneBuilders_[buildIndex] = {std::move(name), std::move(builder)};
}

bool World::HasScene(int buildIndex) const { return in_->sceneBuilders_.count(buildIndex) > 0; }

void World::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded.");
    return;
  }
  // Only the last request of a frame counts. Step reads a negative value as no request, so this
  // way of loading works for indices from 0 up.
  in_->pendingLoad_ = buildIndex;
}

std::vector<Scene*> World::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : in_->scenes_) out.push_back(s.get());
  return out;
}

void World::Inside::UnloadScene(Scene* scene) {
  for (auto& r : scene->roots_) world.Destroy(r.get());
  FlushDestruction();
}

void World::LoadSceneNow(int buildIndex) {
  auto it = in_->sceneBuilders_.find(buildIndex);
  if (it == in_->sceneBuilders_.end()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded.");
    return;
  }
  // The scenes are emptied while every Scene object still exists and active_ still names the old
  // one, because the callbacks of the dying objects may ask for them. Only then are the scenes
  // themselves erased.
  for (auto& s : in_->scenes_)
    if (s.get() != persistent_) in_->UnloadScene(s.get());
  std::erase_if(in_->scenes_, [this](auto& s) { return s.get() != persistent_; });
  auto scene = std::make_unique<Scene>(buildIndex, it->second.first);
  active_ = scene.get();
  clock_.sceneLoadTime = clock_.time;
  in_->scenes_.push_back(std::move(scene));
  auto builder = it->second.second;  // the builder may register scenes
  Build([&] { builder(*this, *active_); });
  // Build has closed its scope by now, so unless an outer scope is open the new objects have had
  // Awake and OnEnable. Their Start waits for the next RunPendingStarts.
  sceneLoaded.Invoke(*active_);
}

void World::Inside::RunInvocations() {
  // The count is taken up front, so calls scheduled by a callback wait for the next Step. The name
  // is copied and the entry updated before the call, since the callback may make the vector
  // reallocate.
  const std::size_t n = invocations_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!invocations_[i].owner || invocations_[i].at > world.clock_.time) continue;
    Component* c = invocations_[i].owner.get();
    std::string name = invocations_[i].name;
    // A repeating call fires at most once per Step: due at 1.0 with rate 0.1 and the clock at 1.5,
    // it fires, moves to 1.1 and fires again next Step. The lower bound on the rate makes the due
    // time advance even for a rate of 0.
    if (invocations_[i].repeating)
      invocations_[i].at += std::max(invocations_[i].rate, 1e-4f);
    else
      invocations_[i].owner.reset();
    if (c->IsBeingDestroyed()) continue;
    if (auto* m = c->FindMethod(name)) {
      auto fn = *m;
      Guarded("Invoke", fn);
    }
  }
  std::erase_if(invocations_, [](const Invocation& inv) { return !inv.owner; });

  // Destroy is called without a delay here, so it fills the destroy queues and never the list
  // being walked. Handled entries are marked with -1 and erased afterwards.
  for (auto& td : timedDestroys_) {
    if (td.at > world.clock_.time) continue;
    if (auto* o = td.obj.get()) world.Destroy(o);
    if (auto* c = td.comp.get()) world.Destroy(c);
    td.obj.reset();
    td.comp.reset();
    td.at = -1;
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& td) { return td.at < 0; });
}

void World::Inside::DisableTree(SceneObject* obj) {
  if (obj->activeInHierarchy_)
    for (std::size_t i = 0; i < obj->components_.size(); ++i) Deactivate(obj->components_[i].get());
  for (std::size_t i = 0; i < obj->children_.size(); ++i) DisableTree(obj->children_[i].get());
}

void World::Inside::DestroyCallbacks(SceneObject* obj) {
  for (std::size_t i = 0; i < obj->components_.size(); ++i) {
    Component* c = obj->components_[i].get();
    // Destroying an object marks only the object, so its components get their mark here, parents
    // before children. One that never awoke gets no OnDestroy.
    c->destroying_ = true;
    routines_.StopAll(c);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    c->connections_.clear();
  }
  for (std::size_t i = 0; i < obj->children_.size(); ++i) DestroyCallbacks(obj->children_[i].get());
}

void World::Inside::DestroyNow(Component* comp) {
  SceneObject* owner = comp->owner_;
  if (comp->enableDelivered_) {
    comp->enableDelivered_ = false;
    Guarded("OnDisable", [&] { comp->OnDisable(); });
  }
  routines_.StopAll(comp);
  if (comp->awoken_) Guarded("OnDestroy", [&] { comp->OnDestroy(); });
  comp->connections_.clear();
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [comp](auto& p) { return p.get() == comp; });
  if (it == list.end()) return;
  Unregister(comp);
  // Held until the function returns, so the destructor runs when the owner's list no longer
  // contains the component.
  std::unique_ptr<Component> dead = std::move(*it);
  list.erase(it);
}

void World::Inside::FlushDestruction() {
  // Callbacks may destroy more; loop until nothing is pending.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    // Components of a dying object are left out, as DisableTree and DestroyCallbacks will reach
    // them with their object.
    for (auto& h : comps)
      if (Component* c = h.get(); c && !c->owner_->IsBeingDestroyed()) DestroyNow(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    std::vector<Handle<SceneObject>> roots;
    for (auto& h : objs) {
      SceneObject* o = h.get();
      if (!o) continue;
      // An ancestor also being destroyed takes this one with it.
      bool ancestorPending = false;
      for (SceneObject* p = o->parent_; p; p = p->parent_) ancestorPending |= p->destroying_;
      if (!ancestorPending) roots.push_back(h);
    }
    // Every OnDisable, then every OnDestroy, then the memory: objects going in the same
    // flush may still talk to each other from their callbacks (a manager unsubscribing
    // from a bus owned by another object of the same scene).
    for (auto& h : roots)
      if (SceneObject* o = h.get()) DisableTree(o);
    for (auto& h : roots)
      if (SceneObject* o = h.get()) DestroyCallbacks(o);
    ReleaseObjects(roots);
  }
}

void World::Inside::ReleaseObjects(const std::vector<Handle<SceneObject>>& roots) {
  // One pass over each list they leave: taken out one by one, every object would cost
  // all of its siblings (a course torn down object by object).
  std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
  for (auto& h : roots) {
    SceneObject* o = h.get();
    if (!o || o->releasing_) continue;
    o->releasing_ = true;
    if (o->parent_) o->parent_->transform_.NotifyListener();
    lists.push_back(o->parent_ ? &o->parent_->children_ : &o->scene_->roots_);
  }
  std::sort(lists.begin(), lists.end());
  // Siblings leave the same list, so it was noted once for each of them; one pass per list is
  // enough.
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  std::vector<std::unique_ptr<SceneObject>> dead;
  for (auto* list : lists) {
    // Stable, so the survivors keep their sibling order: A, B, C, D without B and C leaves A, D.
    auto keep = std::stable_partition(list->begin(), list->end(), [](auto& o) { return !o->releasing_; });
    std::move(keep, list->end(), std::back_inserter(dead));
    list->erase(keep, list->end());
  }
  dead.clear();  // the memory goes once every list is whole again
}

// Only sets flags, because the phase list may be in the middle of a pass; CompactPhase takes the
// type's components out later.
void World::Inside::SkipPhase(Component& c, UpdatePhase phase) {
  const std::size_t p = Index(phase);
  if (!c.bucket_ || c.bucket_->skips[p]) return;
  c.bucket_->skips[p] = true;
  phases_[p].dirty = true;
}

void World::Inside::CompactPhase(std::size_t p) {
  PhaseList& list = phases_[p];
  std::size_t kept = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    if (c->bucket_->skips[p]) {
      c->phaseSlot_[p] = Component::kNoSlot;
      continue;
    }
    c->phaseSlot_[p] = kept;
    // Writing in place works because kept never runs ahead of the reading position. A, null, C
    // becomes A, C, with C's slot going from 2 to 1.
    list.items[kept++] = c;
  }
  list.items.resize(kept);
  list.dirty = false;
}

// Gaps cost only the passes over a list (lookups, pause, quit), while closing them costs the
// whole list: a list is closed once its gaps are as many as the rest, so a frame that spawns
// and drops a few components does not pay for every other one.
static bool WorthClosing(std::size_t gaps, std::size_t size) { return gaps * 2 >= size; }

void World::Inside::CompactComponents() {
  for (std::size_t p = 0; p < kUpdatePhases; ++p)
    if (phases_[p].dirty) CompactPhase(p);
  std::erase_if(dirtyBuckets_, [](ComponentBucket* b) {
    // With 10 entries, 4 gaps leave the bucket as it is and 5 close it. A bucket left open stays
    // in dirtyBuckets_ with its flag set and is looked at again at the next compaction.
    if (!WorthClosing(b->items.size() - b->live, b->items.size())) return false;
    std::erase(b->items, nullptr);
    for (std::size_t i = 0; i < b->items.size(); ++i) b->items[i]->typeSlot_ = i;
    b->dirty = false;
    return true;
  });
  if (!WorthClosing(deadComponents_, components_.size())) return;
  std::erase(components_, nullptr);
  // Renumbering keeps the relative order, on which FindFirst and SortByAddition rely.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
  deadComponents_ = 0;
}

std::size_t World::componentCount() const { return in_->components_.size() - in_->deadComponents_; }

void World::Step(float dt) {
  if (dt < 0) dt = 0;
  clock_.frameCount++;
  clock_.unscaledDeltaTime = dt;
  clock_.unscaledTime += dt;
  // The cap and the scale apply to game time only: dt 0.5 with a maximum of 0.1 and a scale of 2
  // gives a deltaTime of 0.2, while unscaled time moves on by 0.5.
  clock_.deltaTime = std::min(dt, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  for (Inside::PhaseList& list : in_->phases_) list.calls = 0;

  Guarded("input", [&] { inputHook.Invoke(); });

  clock_.fixedAccumulator += clock_.deltaTime;
  // Keep a long hitch from turning into an avalanche of fixed steps.
  const int maxSteps = 8;
  int steps = 0;
  // With a fixed step of 0.02 an accumulator of 0.05 gives two steps and keeps 0.01 for the next
  // frame. The small tolerance keeps float rounding from putting off a step that is due.
  while (clock_.fixedDeltaTime > 0 && clock_.fixedAccumulator >= clock_.fixedDeltaTime - 1e-6f && steps < maxSteps) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    in_->RunPendingStarts();
    in_->ForEachRunning(UpdatePhase::Fixed, [](Component* c) { Guarded("FixedUpdate", [c] { c->FixedUpdate(); }); });
    Guarded("fixed step", [&] { fixedStepHook.Invoke(); });
    in_->routines_.Step(RoutineScheduler::Phase::Fixed, routineClock());
    clock_.inFixedStep = false;
    ++steps;
  }
  // After the full 8 steps the rest is cut to one step: 0.30 at 0.02 uses 0.16, and of the
  // remaining 0.14 only 0.02 is kept.
  if (steps == maxSteps) clock_.fixedAccumulator = std::min(clock_.fixedAccumulator, clock_.fixedDeltaTime);

  in_->RunPendingStarts();
  in_->ForEachRunning(UpdatePhase::Update, [](Component* c) { Guarded("Update", [c] { c->Update(); }); });
  in_->routines_.Step(RoutineScheduler::Phase::Update, routineClock());
  in_->RunInvocations();
  Guarded("after update", [&] { afterUpdateHook.Invoke(); });

  in_->RunPendingStarts();
  in_->ForEachRunning(UpdatePhase::Late, [](Component* c) { Guarded("LateUpdate", [c] { c->LateUpdate(); }); });
  Guarded("late", [&] { lateHook.Invoke(); });

  in_->routines_.Step(RoutineScheduler::Phase::EndOfFrame, routineClock());
  Guarded("end of frame", [&] { endOfFrameHook.Invoke(); });

  in_->FlushDestruction();
  in_->CompactComponents();
  if (in_->pendingLoad_ >= 0) {
    int index = in_->pendingLoad_;
    // Reset before loading, so a LoadScene called while the new scene is being built is kept for
    // the next Step.
    in_->pendingLoad_ = -1;
    LoadSceneNow(index);
    // Unloading has left new gaps in the lists.
    in_->CompactComponents();
  }
}

void World::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void World::SendApplicationPause(bool paused) {
  for (std::size_t i = 0; i < in_->components_.size(); ++i)
    if (Component* c = in_->components_[i]; c && c->awoken_ && c->owner_->activeInHierarchy())
      Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// Unlike the pause message, this one also reaches components on inactive objects, provided they
// have awoken.
void World::SendApplicationQuit() {
  for (std::size_t i = 0; i < in_->components_.size(); ++i)
    if (Component* c = in_->components_[i]; c && c->awoken_) Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace engine
