#pragma once
// A scoped subscription: the listener it stands for is removed when the connection is
// destroyed or Disconnect is called, whichever comes first. It holds only a weak link to
// the event, so an event that went first is simply not touched. Move-only.
//
// A component that listens keeps the connection (Component::Listen keeps it for it), so
// its listener ends with it instead of capturing a `this` that outlives the component.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> end) : end_(std::move(end)) {}
  Connection(Connection&& o) noexcept : end_(std::exchange(o.end_, nullptr)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      end_ = std::exchange(o.end_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto end = std::exchange(end_, nullptr)) end();
  }
  bool connected() const { return static_cast<bool>(end_); }

 private:
  std::function<void()> end_;
};

namespace detail {
// Tells connections whether their event still exists. A copied or moved event gets its
// own token: connections made on one never reach into another.
class EventToken {
 public:
  EventToken() = default;
  EventToken(const EventToken&) {}
  EventToken& operator=(const EventToken&) { return *this; }
  // A connection that runs remove unless the event went first.
  template <class F>
  Connection Bind(F remove) {
    if (!alive_) alive_ = std::make_shared<char>(0);
    return Connection([alive = std::weak_ptr<void>(alive_), remove = std::move(remove)] {
      if (!alive.expired()) remove();
    });
  }

 private:
  std::shared_ptr<void> alive_;
};
}  // namespace detail

}  // namespace engine
