#pragma once
// Multicast event: Add returns a connection id that Remove takes; Connect returns a
// scoped Connection that removes the listener when it goes.
// Listeners added or removed while the event is raised are honoured safely:
// a removed listener is not called, an added one waits for the next raise.
// Clear removes every listener; a component removes only its own (by id or connection).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Listener fn) {
    Id id = ++lastId_;
    entries_.push_back({id, std::move(fn)});
    return id;
  }
  Connection Connect(Listener fn) {
    Id id = Add(std::move(fn));
    return token_.Bind([this, id] { Remove(id); });
  }
  bool Remove(Id id) {
    for (auto& e : entries_) {
      if (e.id == id && e.fn) {
        e.fn = nullptr;
        dirty_ = true;
        Compact();
        return true;
      }
    }
    return false;
  }
  void Clear() {
    for (auto& e : entries_) e.fn = nullptr;
    dirty_ = true;
    Compact();
  }
  bool HasListeners() const {
    for (auto& e : entries_)
      if (e.fn) return true;
    return false;
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.fn ? 1 : 0;
    return n;
  }
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (entries_[i].fn) {
        auto fn = entries_[i].fn;  // a listener may remove itself while running
        fn(args...);
      }
    }
    --depth_;
    Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Entry {
    Id id;
    Listener fn;
  };
  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    dirty_ = false;
  }
  std::vector<Entry> entries_;
  Id lastId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
  detail::EventToken token_;
};

}  // namespace engine
