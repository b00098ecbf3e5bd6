#pragma once
// Weak references between scene objects and components.
// Every engine object owns a small life block; a Handle shares it and reads null
// once the object is destroyed, so a stale reference is detected, never dereferenced.
#include <atomic>
#include <memory>

namespace engine {

class Object;

struct LifeBlock {
  Object* ptr = nullptr;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeBlock>(LifeBlock{this})), instanceId_(NextInstanceId()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->ptr = nullptr; }

  const std::shared_ptr<LifeBlock>& life() const { return life_; }
  // Unique for the process and never 0, so callers can pass 0 for "no object".
  int GetInstanceID() const { return instanceId_; }

 private:
  static int NextInstanceId() {
    static std::atomic<int> next{0};
    return ++next;
  }
  std::shared_ptr<LifeBlock> life_;
  int instanceId_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* obj) {
    if (obj) life_ = static_cast<const Object*>(obj)->life();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return life_ && life_->ptr ? static_cast<T*>(life_->ptr) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { life_.reset(); }

 private:
  std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
