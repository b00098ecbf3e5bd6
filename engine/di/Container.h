#pragma once
// Dependency-injection container: instances bound by type (and optionally an id) and
// handed to the fields objects declare.
//
// A binding names the type it is resolved as: Bind<IShop>(&shop) is found only as IShop.
// Scene objects and components (engine::Object) are bound weakly and resolve to null
// once destroyed; a shared_ptr binding keeps its instance alive with the container.
// The container resolves itself as Container. Binding the same type and id twice is an
// error; the first binding stays.
//
// An object takes its dependencies by deriving from Injectable and naming its fields:
//   void Inject(engine::di::Injector& in) override { in.Field(signalBus); in.OptionalField(hub); }
// A missing required binding logs an error naming the type and the object and leaves
// the field as it was; a missing optional one is silent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

namespace engine::di {

class Injector;

class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void Inject(Injector& in) = 0;
};

class Container {
 public:
  Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class T>
  void Bind(T* instance, std::string id = {}) {
    if constexpr (std::is_base_of_v<Object, T>) {
      Handle<T> weak(instance);
      Add(
          typeid(T), TypeName<T>(), std::move(id), [weak] { return static_cast<void*>(weak.get()); },
          nullptr);
    } else {
      Add(
          typeid(T), TypeName<T>(), std::move(id), [instance] { return static_cast<void*>(instance); },
          nullptr);
    }
  }
  template <class T>
  void Bind(std::shared_ptr<T> instance, std::string id = {}) {
    T* raw = instance.get();
    Add(
        typeid(T), TypeName<T>(), std::move(id), [raw] { return static_cast<void*>(raw); },
        std::move(instance));
  }

  // A component bound as one of its interfaces I, weakly: I resolves to null once the
  // component is destroyed (a plain Bind<I> of an interface holds a raw pointer).
  template <class I, class T>
  requires std::is_base_of_v<Object, T> && std::is_base_of_v<I, T>
  void BindAs(T* instance, std::string id = {}) {
    Handle<T> weak(instance);
    Add(
        typeid(I), TypeName<I>(), std::move(id),
        [weak] { return static_cast<void*>(static_cast<I*>(weak.get())); }, nullptr);
  }

  // Null when there is no (live) binding.
  template <class T>
  T* TryResolve(std::string_view id = {}) const {
    return static_cast<T*>(Find(typeid(T), id));
  }
  // As TryResolve, and logs an error naming the type when there is none.
  template <class T>
  T* Resolve(std::string_view id = {}) const {
    T* found = TryResolve<T>(id);
    if (!found) ReportMissing(TypeName<T>(), id, {});
    return found;
  }
  template <class T>
  bool HasBinding(std::string_view id = {}) const {
    return TryResolve<T>(id) != nullptr;
  }

  // Fills the target's fields; `target` names it in error lines.
  // Returns the number of required fields left unresolved.
  int Inject(Injectable& object, std::string_view target) const;

  static void ReportMissing(const std::string& type, std::string_view id, std::string_view target);

 private:
  struct Binding {
    std::type_index type;
    std::string typeName;
    std::string id;
    std::function<void*()> get;
    std::shared_ptr<void> owned;
  };
  void Add(std::type_index type, std::string typeName, std::string id, std::function<void*()> get,
           std::shared_ptr<void> owned);
  void* Find(std::type_index type, std::string_view id) const;

  std::vector<Binding> bindings_;
};

class Injector {
 public:
  Injector(const Container& container, std::string_view target) : container_(container), target_(target) {}

  // A field is a T* or an engine::Handle<T>.
  template <class F>
  void Field(F& field, std::string_view id = {}) {
    Fill(field, id, true);
  }
  template <class F>
  void OptionalField(F& field, std::string_view id = {}) {
    Fill(field, id, false);
  }

  const Container& container() const { return container_; }
  int missing() const { return missing_; }

 private:
  template <class T>
  void Fill(T*& field, std::string_view id, bool required) {
    if (T* found = Lookup<T>(id, required)) field = found;
  }
  template <class T>
  void Fill(Handle<T>& field, std::string_view id, bool required) {
    if (T* found = Lookup<T>(id, required)) field = found;
  }
  template <class T>
  T* Lookup(std::string_view id, bool required) {
    T* found = container_.TryResolve<T>(id);
    if (!found && required) {
      ++missing_;
      Container::ReportMissing(TypeName<T>(), id, target_);
    }
    return found;
  }

  const Container& container_;
  std::string_view target_;
  int missing_ = 0;
};

}  // namespace engine::di
