#pragma once
// Scene singletons: the one manager of a type. Every manager is created by its folder's
// installer (game/*/...Installer.cpp) and bound in the scene's container; the accessors
// only find it and never create one.
//   I()     the manager: the one held, else the one active T in the loaded scenes, which it
//           then holds. Finding none, or more than one, is a wiring fault: it is logged and
//           thrown as SingletonError, so a test sees it and the game stops where the fault
//           is instead of running on with a silent new instance (an engine callback that
//           meets it logs it and the frame goes on, see engine/core/Guard.h).
//   Find()  as I(), but finding none gives null: for a manager a scene may do without (a
//           test scene, a lookup that falls back to an asset's own values). More than one
//           is still the fault.
//   Peek()  the held instance only, null when none is held; never looks.
//   SetInstance(t)  holds t (an installer that picks one among several, a test); holding a
//           second while another live one is held is the fault.
//   Init()  forgets the held instance (program start, tests).
// A persistent singleton's instance survives scene loads from the moment it is first held.
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

// A manager looked for and not found, or found twice.
class SingletonError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] inline void SingletonFault(const std::string& text) {
  engine::Log::Error(text);
  throw SingletonError(text);
}

template <class T, bool Persistent>
class SingletonBase : public engine::Component {
 public:
  static T* I() {
    T* found = Look();
    if (!found) SingletonFault("no " + engine::TypeName<T>() + " in the scene: its installer must create it");
    return found;
  }
  static T* Find() { return Look(); }
  static T* Peek() { return m_Instance().get(); }
  static void SetInstance(T* instance) {
    std::lock_guard lock(m_Lock());
    T* held = m_Instance().get();
    if (held && instance && held != instance && !held->IsBeingDestroyed())
      SingletonFault("a second " + engine::TypeName<T>() + " was bound while the first still lives");
    Hold(instance);
  }
  static void Init() { m_Instance().reset(); }

 protected:
  SingletonBase() = default;

 private:
  static T* Look() {
    std::lock_guard lock(m_Lock());
    if (T* held = m_Instance().get()) return held;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    std::vector<T*> found = world->template FindObjectsOfType<T>();
    if (found.empty()) return nullptr;
    if (found.size() > 1)
      SingletonFault(std::to_string(found.size()) + " of " + engine::TypeName<T>() +
                     " in the scene: there must be one");
    Hold(found.front());
    return found.front();
  }
  static void Hold(T* instance) {
    m_Instance() = instance;
    if constexpr (Persistent) {
      if (instance) instance->world().DontDestroyOnLoad(&instance->gameObject());
    }
  }
  static engine::Handle<T>& m_Instance() {
    static engine::Handle<T> instance;
    return instance;
  }
  static std::recursive_mutex& m_Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
};
}  // namespace detail

template <class T>
class Singleton : public detail::SingletonBase<T, false> {};

// As Singleton, and the instance survives scene loads once it is held.
template <class T>
class PersistentSingleton : public detail::SingletonBase<T, true> {};
