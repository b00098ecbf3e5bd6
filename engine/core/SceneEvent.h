#pragma once
// A handler list bound to a scene object by the template that builds it (death,
// trigger and animation notifications). Handlers run in the order they were added.
// A handler added while the list is raised waits for the next raise; clearing the
// list while it is raised stops the handlers not yet run, and so does removing one.
// AddListener returns an id for RemoveListener, so whoever added a handler can take
// back that one alone; Connect returns a scoped Connection that does it when it goes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"

namespace engine {

template <class... Args>
class SceneEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id AddListener(Handler handler) {
    entries_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  Connection Connect(Handler handler) {
    Id id = AddListener(std::move(handler));
    return token_.Bind([this, id] { RemoveListener(id); });
  }
  bool RemoveListener(Id id) {
    for (auto& e : entries_) {
      if (e.id == id && e.live) {
        e.live = false;
        Compact();
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.live = false;
    Compact();
  }
  std::size_t GetListenerCount() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) const {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!entries_[i].live) continue;
      Handler h = entries_[i].fn;  // a handler may change the list while it runs
      if (h) h(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    Id id;
    Handler fn;
    bool live = true;
  };
  void Compact() const {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }
  mutable std::vector<Entry> entries_;  // removed ones stay, marked, until no raise runs
  mutable int depth_ = 0;
  Id lastId_ = 0;
  detail::EventToken token_;
};

}  // namespace engine
