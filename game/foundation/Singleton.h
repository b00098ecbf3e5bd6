#pragma once
// Scene singletons. I() returns the held instance; when there is none (never set,
// cleared, or its object destroyed since) it holds the first active T found in the
// loaded scenes, or creates "Namespace.Type (Singleton)" holding a new T.
// There is no duplicate check: a second T in a scene keeps running unnoticed.
#include <mutex>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace detail {
template <class T, bool Persistent>
class SingletonBase : public engine::Component {
 public:
  static T* I() {
    // Recursive: a new instance's Awake may itself ask for I().
    std::lock_guard lock(m_Lock());
    if (T* held = m_Instance().get()) return held;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    T* found = world->FindObjectOfType<T>();
    if constexpr (std::is_abstract_v<T>) {
      if (!found) return nullptr;  // an abstract manager can only be found
    } else if (!found) {
      engine::SceneObject* obj = world->CreateObject(engine::TypeName<T>() + " (Singleton)");
      found = obj->AddComponent<T>();
    }
    m_Instance() = found;
    if constexpr (Persistent) world->DontDestroyOnLoad(&found->gameObject());
    return found;
  }
  static void SetInstance(T* instance) {
    std::lock_guard lock(m_Lock());
    m_Instance() = instance;
  }
  // As I(), but never creates one: null when none is held or found. Marks nothing to survive.
  static T* Find() {
    std::lock_guard lock(m_Lock());
    if (T* held = m_Instance().get()) return held;
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<T>() : nullptr;
  }
  // The held instance, without finding or creating one.
  static T* Peek() { return m_Instance().get(); }
  // Clears the held instance (program start).
  static void Init() { m_Instance().reset(); }

 protected:
  SingletonBase() = default;

 private:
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

// As Singleton, and the instance found or created by I() survives scene loads.
template <class T>
class PersistentSingleton : public detail::SingletonBase<T, true> {};
