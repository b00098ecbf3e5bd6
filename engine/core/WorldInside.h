#pragma once
// The inside of the world (World.h): what only the world's own code, its scene objects and
// its components read. Included by World.cpp, SceneObject.cpp and Component.cpp alone, so
// a change here rebuilds the core and nothing that merely uses a world.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

struct ComponentBucket {
  std::vector<Component*> items;  // null where one was removed, until the gaps are many
  std::size_t live = 0;
  bool dirty = false;  // has gaps
  bool skips[kUpdatePhases] = {};  // this type keeps the base callback of that phase
  std::uint8_t quietContacts = 0;  // ContactBit of each contact callback this type keeps the base of
};

struct World::Inside {
  explicit Inside(World& w) : world(w) {}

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
  struct TypeQuery {
    TypeTest test;
    std::vector<ComponentBucket*> buckets;
  };

  static constexpr std::size_t Index(UpdatePhase phase) { return static_cast<std::size_t>(phase); }
  void SkipPhase(Component& c, UpdatePhase phase);
  void CompactPhase(std::size_t p);
  const std::vector<ComponentBucket*>& Matching(std::type_index type, TypeTest test) const {
    auto it = queries_.find(type);
    if (it != queries_.end()) return it->second.buckets;
    return AddQuery(type, test);
  }
  const std::vector<ComponentBucket*>& AddQuery(std::type_index type, TypeTest test) const;
  static void SortByAddition(std::vector<Component*>& list);
  static bool Findable(const Component* c, bool includeInactive);
  void Register(Component* c);
  void Unregister(Component* c);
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
  void ForEachRunning(UpdatePhase phase, F&& f);

  World& world;
  std::vector<std::unique_ptr<Scene>> scenes_;  // persistent scene first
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
  RoutineScheduler routines_;

  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
};

}  // namespace engine
