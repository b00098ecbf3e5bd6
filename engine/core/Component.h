#pragma once
// Base of every behaviour. Owned by its SceneObject; every callback is optional.
//
// Lifecycle (driven by World, see World.h for the frame order):
//   Awake      once, when the object is first active in the hierarchy (after a
//              construction scope closes, for objects built inside one)
//   OnEnable   each time the component becomes enabled and active
//   Start      once, before the component's first FixedUpdate/Update/LateUpdate,
//              components in the order they became ready
//   OnDisable  each time it stops being enabled and active (also before destruction)
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed,
//              only for components that were awoken
// A type that keeps the base FixedUpdate/Update/LateUpdate is no longer visited in that
// phase once the base one has run: most components use none of them, and a level holds
// tens of thousands. The contact callbacks (OnTriggerEnter/Stay/Exit, OnCollisionEnter/
// Stay/Exit) work the same way: a type that keeps the base one is not called for it again,
// so a trigger pair that lasts costs only the components that listen. An override therefore
// never calls the base one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
class Collision;
struct ComponentBucket;

// The per-frame callbacks, each with its own list in the world.
enum class UpdatePhase : unsigned char { Fixed, Update, Late };
inline constexpr std::size_t kUpdatePhases = 3;

// The contact callbacks, in the order of ContactPhase (enter, stay, exit) for each kind.
enum class ContactCallback : unsigned char {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};
inline constexpr int kContactCallbacks = 6;
constexpr std::uint8_t ContactBit(ContactCallback c) { return static_cast<std::uint8_t>(1u << static_cast<int>(c)); }

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsBeingDestroyed() const;
  bool isAwoken() const { return awoken_; }
  bool isStarted() const { return started_; }
  // "Namespace.Type" of the concrete component.
  std::string TypeName() const;
  // False once this type was seen to keep the base (empty) callback.
  bool MayOverride(ContactCallback callback) const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // Routines stop when this object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  // Named delayed calls on scaled time; the name must be registered with RegisterMethod.
  void RegisterMethod(std::string name, std::function<void()> method);
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;
  const std::function<void()>* FindMethod(const std::string& name) const;

  // Subscribes fn to an Event or SceneEvent for as long as this component lives: the
  // listener is removed right after this component's OnDestroy, and only that listener.
  template <class E, class F>
  void Listen(E& event, F&& fn) {
    connections_.push_back(event.Connect(std::forward<F>(fn)));
  }
  void Keep(Connection connection) { connections_.push_back(std::move(connection)); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&);
  virtual void OnTriggerStay(Collider&);
  virtual void OnTriggerExit(Collider&);
  virtual void OnCollisionEnter(Collision&);
  virtual void OnCollisionStay(Collision&);
  virtual void OnCollisionExit(Collision&);
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;
  friend class SceneObject;
  void LeavePhase(UpdatePhase phase);
  void LeaveContact(ContactCallback callback);
  SceneObject* owner_ = nullptr;
  std::size_t slot_ = 0;  // index in the world's update list
  ComponentBucket* bucket_ = nullptr;  // the world's list of components of this concrete type
  std::size_t typeSlot_ = 0;           // index in that list
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::size_t phaseSlot_[kUpdatePhases] = {kNoSlot, kNoSlot, kNoSlot};  // index in each phase's list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable called and OnDisable not yet
  bool queuedAwake_ = false;
  bool queuedStart_ = false;
  bool destroying_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> methods_;
  std::vector<Connection> connections_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"
