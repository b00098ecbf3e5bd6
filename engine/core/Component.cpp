/*
 * Links a component to its owner object and to the world's internals, where activation, update
 * phases, routines and delayed calls are kept. The component itself holds its enabled flags and
 * its table of named methods. Most calls reach through owner_, so they need a component that is
 * already attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "engine/core/WorldInside.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }

// Under an inactive object only the flag changes and no callback runs here. OnDisable is sent only
// when enableDelivered_ shows there is an enable to pair it with.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_->activeInHierarchy()) return;
  if (enabled)
    world().in_->Activate(this);
  else if (enableDelivered_) {
    // Cleared before the callback, so an OnDisable that toggles the component again can't have the
    // same enable answered twice.
    enableDelivered_ = false;
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

// The base callbacks run only for types that did not override them: their type leaves the phase.
void Component::FixedUpdate() { LeavePhase(UpdatePhase::Fixed); }
void Component::Update() { LeavePhase(UpdatePhase::Update); }
void Component::LateUpdate() { LeavePhase(UpdatePhase::Late); }
// An override that calls the base version would also end up here and take its own type out of the
// phase.
void Component::LeavePhase(UpdatePhase phase) {
  if (owner_) world().in_->SkipPhase(*this, phase);
}

// Likewise the contact callbacks: a type that keeps one is not called for it again.
void Component::OnTriggerEnter(Collider&) { LeaveContact(ContactCallback::TriggerEnter); }
void Component::OnTriggerStay(Collider&) { LeaveContact(ContactCallback::TriggerStay); }
void Component::OnTriggerExit(Collider&) { LeaveContact(ContactCallback::TriggerExit); }
void Component::OnCollisionEnter(Collision&) { LeaveContact(ContactCallback::CollisionEnter); }
void Component::OnCollisionStay(Collision&) { LeaveContact(ContactCallback::CollisionStay); }
void Component::OnCollisionExit(Collision&) { LeaveContact(ContactCallback::CollisionExit); }
// Sets one bit per callback in the bucket. The first contact reaches the empty base version, which
// records that later calls can be skipped.
void Component::LeaveContact(ContactCallback callback) {
  if (bucket_) bucket_->quietContacts |= ContactBit(callback);
}
// Without a bucket nothing has been learned yet, so the answer is yes; a needless call is
// harmless, a skipped one would lose an event.
bool Component::MayOverride(ContactCallback callback) const {
  return !bucket_ || (bucket_->quietContacts & ContactBit(callback)) == 0;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && awoken_; }
bool Component::IsBeingDestroyed() const { return destroying_ || owner_->IsBeingDestroyed(); }
std::string Component::TypeName() const { return DemangledName(typeid(*this)); }

// Only the object's active state is checked, so a disabled component on an active object can still
// start a routine. The id 0 reports failure.
RoutineId Component::StartRoutine(Routine routine) {
  if (!owner_->activeInHierarchy()) {
    Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return 0;
  }
  return world().in_->routines_.Start(this, std::move(routine), world().routineClock());
}
void Component::StopRoutine(RoutineId id) { world().in_->routines_.Stop(id); }
void Component::StopAllRoutines() { world().in_->routines_.StopAll(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return world().in_->routines_.IsRunning(id); }

// Registering a name again replaces its function in place, so each name has one entry and
// FindMethod's first match is the only one.
void Component::RegisterMethod(std::string name, std::function<void()> method) {
  for (auto& [n, m] : methods_) {
    if (n == name) {
      m = std::move(method);
      return;
    }
  }
  methods_.emplace_back(std::move(name), std::move(method));
}

// The pointer leads into methods_, so registering another method may invalidate it.
const std::function<void()>* Component::FindMethod(const std::string& name) const {
  for (auto& [n, m] : methods_)
    if (n == name) return &m;
  return nullptr;
}

void Component::Invoke(const std::string& name, float delay) {
  if (!FindMethod(name)) {
    Log::Error("Trying to Invoke method: " + TypeName() + "." + name + " couldn't be called.");
    return;
  }
  // The due time is on the game clock: a delay of 2 asked for at time 10 is due at 12. The zero
  // and false mark a call without repetition.
  world().in_->invocations_.push_back({this, name, world().clock().time + delay, 0, false});
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
  if (!FindMethod(name)) {
    Log::Error("Trying to Invoke method: " + TypeName() + "." + name + " couldn't be called.");
    return;
  }
  world().in_->invocations_.push_back({this, name, world().clock().time + delay, rate, true});
}

// Clears the owner instead of erasing the entry, so the list keeps its size and a loop already
// walking it stays valid. IsInvoking no longer matches such an entry.
void Component::CancelInvoke(const std::string& name) {
  for (auto& inv : world().in_->invocations_)
    if (inv.owner.get() == this && inv.name == name) inv.owner.reset();
}

void Component::CancelInvoke() {
  for (auto& inv : world().in_->invocations_)
    if (inv.owner.get() == this) inv.owner.reset();
}

bool Component::IsInvoking(const std::string& name) const {
  for (auto& inv : world().in_->invocations_)
    if (inv.owner.get() == this && inv.name == name) return true;
  return false;
}

bool Component::IsInvoking() const {
  for (auto& inv : world().in_->invocations_)
    if (inv.owner.get() == this) return true;
  return false;
}

}  // namespace engine
