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
//
// This header is the world as the rest of the engine and the game use it. What only the
// world's own code reads (the registries, the phase lists, the queues of pending callbacks
// and destructions, the routine scheduler, the services) is World::Inside, in
// WorldInside.h, so a change to it rebuilds the core, not everything that finds an object.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler;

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
    return dynamic_cast<T*>(FindFirst(typeid(T), &IsA<T>, includeInactive));
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> found = FindAll(typeid(T), &IsA<T>, includeInactive);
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

  RoutineScheduler& routines();
  RoutineClock routineClock() const { return {clock_.time, clock_.unscaledTime, clock_.frameCount}; }

  // Hooks for engine systems that live outside core (physics, tweens, cameras, input, drawing).
  Event<> inputHook;
  Event<> fixedStepHook;
  Event<> afterUpdateHook;
  Event<> lateHook;
  Event<> endOfFrameHook;
  // Called for each component just before its Awake (field injection).
  Event<Component&> beforeAwake;
  // Told of every change of a transform with a watcher at or below it (Transform.h): the
  // world's physics, which follows the colliders' transforms. One per world.
  struct TransformWatch {
    void* watcher = nullptr;
    void (*moved)(void* watcher, Transform& t) = nullptr;
  };
  TransformWatch transformWatch;

  // One instance per type, created on first use, destroyed after the world's objects.
  template <class T>
  T& Service() {
    if (void* found = ServiceOf(typeid(T))) return *static_cast<T*>(found);
    auto p = std::make_shared<T>(*this);  // may itself ask for services, which come first
    T& service = *p;
    AddService(typeid(T), std::move(p));
    return service;
  }
  template <class T>
  T* FindService() const {
    return static_cast<T*>(ServiceOf(typeid(T)));
  }

  std::size_t componentCount() const;
  // Callbacks of this phase made during the last Step.
  std::size_t phaseCalls(UpdatePhase phase) const;

 private:
  friend class SceneObject;
  friend class Component;
  struct Inside;  // WorldInside.h

  using TypeTest = bool (*)(Component*);
  template <class T>
  static bool IsA(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
  }
  // The first (in the order of addition) or every findable component that passes the test.
  Component* FindFirst(std::type_index type, TypeTest test, bool includeInactive) const;
  std::vector<Component*> FindAll(std::type_index type, TypeTest test, bool includeInactive) const;
  void* ServiceOf(std::type_index type) const;
  void AddService(std::type_index type, std::shared_ptr<void> service);

  Clock clock_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  int constructing_ = 0;
  std::unique_ptr<Inside> in_;
};

}  // namespace engine
