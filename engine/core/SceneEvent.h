#pragma once
// A handler list bound to a scene object by the template that builds it (death,
// trigger and animation notifications). Handlers run in the order they were added.
// A handler added while the list is raised waits for the next raise; clearing the
// list while it is raised stops the handlers not yet run.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class SceneEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllListeners() { handlers_.clear(); }
  std::size_t GetListenerCount() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n && i < handlers_.size(); ++i) {
      Handler h = handlers_[i];  // a handler may change the list while it runs
      if (h) h(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
