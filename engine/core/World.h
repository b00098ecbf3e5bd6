#pragma once
// The world: loaded scenes, the clock and one frame step.
//
// Frame order of Step(dt):
//   1. clock: frameCount+1, deltaTime = min(dt, maximumDeltaTime) * timeScale
//   2. input hook
//   3. fixed steps while the accumulator holds a fixedDeltaTime: pending Starts,
//      FixedUpdate, the fixed-step hook (physics, triggers), fixed-step routines
//   4. pending Starts, Update, routines, named delayed calls, timed destroys
//   5. after-update hook (tweens)
//   6. pending Starts, LateUpdate, late hook (camera brain)
//   7. end-of-frame routines, end-of-frame hook (drawing)
//   8. deferred destruction, then a requested scene load
// Components are visited in the order they were added. Each phase (FixedUpdate, Update,
// LateUpdate) keeps its own list; a type whose callback for a phase turned out to be the
// base one leaves that list at the end of the frame and its later components never join.
//
// Lookups by type go through a registry: one list per concrete component type (in the
// order of addition) and, per type asked for, the cached set of concrete types that are
// one (updated when a concrete type gains its first live component). A lookup costs the
// components of the matching types it has to pass over, not the whole world.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

struct ComponentBucket {
  std::vector<Component*> items;  // null where one was removed, until the gaps are many
  std::size_t live = 0;
  bool dirty = false;  // has gaps
  bool skips[kUpdatePhases] = {};  // this type keeps the base callback of that phase
  std::uint8_t quietContacts = 0;  // ContactBit of each contact callback this type keeps the base of
};

class World {
 public:
  using SceneBuilder = std::function<void(World&, Scene&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The most recently created world that still exists.
  static World* Current();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  // --- objects ---
  // A new active object in the active scene (or under parent).
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  void Destroy(SceneObject* obj, float delay = 0);
  void Destroy(Component* comp, float delay = 0);
  void DontDestroyOnLoad(SceneObject* obj);

  // Awake/OnEnable of components added while a construction scope is open wait for
  // the outermost scope to close, so a template can set its fields first.
  void BeginConstruction() { ++constructing_; }
  void EndConstruction();
  template <class F>
  auto Build(F&& f) {
    BeginConstruction();
    struct End {
      World& w;
      ~End() { w.EndConstruction(); }
    } end{*this};
    return f();
  }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    Component* first = nullptr;
    for (const ComponentBucket* b : Matching<T>()) {
      for (Component* c : b->items) {
        if (!Findable(c, includeInactive)) continue;
        if (!first || c->slot_ < first->slot_) first = c;
        break;
      }
    }
    return first ? dynamic_cast<T*>(first) : nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> found;
    int lists = 0;
    for (const ComponentBucket* b : Matching<T>()) {
      std::size_t before = found.size();
      for (Component* c : b->items)
        if (Findable(c, includeInactive)) found.push_back(c);
      lists += found.size() > before ? 1 : 0;
    }
    if (lists > 1) SortByAddition(found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
  }
  // First active object with this name ("a/b" names a path from a root).
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;

  // --- scenes ---
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const;
  // Unloads every non-persistent scene and builds the scene at the end of this frame.
  void LoadScene(int buildIndex);
  // The same, at once (boot, tests).
  void LoadSceneNow(int buildIndex);
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  std::vector<Scene*> loadedScenes() const;
  Event<Scene&> sceneLoaded;

  // --- frame ---
  void Step(float dt);
  void Run(int frames, float dt);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  RoutineScheduler& routines() { return routines_; }
  RoutineClock routineClock() const { return {clock_.time, clock_.unscaledTime, clock_.frameCount}; }

  // Hooks for engine systems that live outside core (physics, tweens, cameras, input, drawing).
  Event<> inputHook;
  Event<> fixedStepHook;
  Event<> afterUpdateHook;
  Event<> lateHook;
  Event<> endOfFrameHook;
  // Called for each component just before its Awake (field injection).
  Event<Component&> beforeAwake;

  // One instance per type, created on first use, destroyed after the world's objects.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto p = std::make_shared<T>(*this);
      serviceOrder_.push_back(p);
      it = services_.emplace(typeid(T), p).first;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  std::size_t componentCount() const;
  // Callbacks of this phase made during the last Step.
  std::size_t phaseCalls(UpdatePhase phase) const { return phases_[Index(phase)].calls; }

 private:
  friend class SceneObject;
  friend class Component;
  struct Invocation {
    Handle<Component> owner;
    std::string name;
    double at;
    float rate;
    bool repeating;
  };
  struct TimedDestroy {
    Handle<SceneObject> obj;
    Handle<Component> comp;
    double at;
  };

  struct PhaseList {
    std::vector<Component*> items;  // null where one was removed, until the end of the frame
    bool dirty = false;
    std::size_t calls = 0;
  };
  static constexpr std::size_t Index(UpdatePhase phase) { return static_cast<std::size_t>(phase); }
  void SkipPhase(Component& c, UpdatePhase phase);
  void CompactPhase(std::size_t p);

  using TypeTest = bool (*)(Component*);
  struct TypeQuery {
    TypeTest test;
    std::vector<ComponentBucket*> buckets;
  };
  template <class T>
  const std::vector<ComponentBucket*>& Matching() const {
    auto it = queries_.find(typeid(T));
    if (it != queries_.end()) return it->second.buckets;
    return AddQuery(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
  }
  const std::vector<ComponentBucket*>& AddQuery(std::type_index type, TypeTest test) const;
  static void SortByAddition(std::vector<Component*>& list);
  void Unregister(Component* c);
  static bool Findable(const Component* c, bool includeInactive) {
    return c && !c->destroying_ && !c->owner_->IsBeingDestroyed() &&
           (includeInactive || c->owner_->activeInHierarchy());
  }
  void Register(Component* c);
  void Activate(Component* c);
  void Deactivate(Component* c);
  void RunPendingStarts();
  void RunInvocations();
  void FlushDestruction();
  void DestroyNow(Component* comp);
  void DisableTree(SceneObject* obj);
  void DestroyCallbacks(SceneObject* obj);
  void ReleaseObjects(const std::vector<Handle<SceneObject>>& roots);
  void UnloadScene(Scene* scene);
  void CompactComponents();
  // Components added meanwhile join the list but have not started, so wait for the next phase.
  template <class F>
  void ForEachRunning(UpdatePhase phase, F&& f) {
    PhaseList& list = phases_[Index(phase)];
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      Component* c = list.items[i];
      if (c && c->started_ && c->enableDelivered_ && !c->destroying_) {
        ++list.calls;
        f(c);
      }
    }
  }

  Clock clock_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // persistent scene first
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  std::unordered_map<int, std::pair<std::string, SceneBuilder>> sceneBuilders_;
  int pendingLoad_ = -1;

  std::vector<Component*> components_;  // null where one was removed, until the gaps are many
  std::size_t deadComponents_ = 0;
  PhaseList phases_[kUpdatePhases];
  std::unordered_map<std::type_index, std::unique_ptr<ComponentBucket>> buckets_;
  std::vector<ComponentBucket*> dirtyBuckets_;
  mutable std::unordered_map<std::type_index, TypeQuery> queries_;
  std::vector<Handle<Component>> pendingAwake_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<Invocation> invocations_;
  std::vector<TimedDestroy> timedDestroys_;
  int constructing_ = 0;
  RoutineScheduler routines_;

  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace engine
