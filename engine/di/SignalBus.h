#pragma once
// Typed signal bus: happenings that cross subsystems, as value records.
//
// A signal type must be declared before it is fired or subscribed to; doing either with
// an undeclared type logs an error naming the type and does nothing else. Every signal
// has optional subscribers: firing one nobody listens to is fine.
// Subscribers run in the order they subscribed, on the caller's thread. One that
// unsubscribes (itself or another) while a signal is delivered is not called again; one
// that subscribes meanwhile waits for the next fire. Unsubscribing a token that is not
// subscribed (0, already removed) is silently accepted. Tokens are unique
// across buses, so a token never removes someone else's subscription.
// Connect subscribes as Subscribe does and returns a scoped Connection instead of a token:
// the subscription ends with the connection, and a bus that went first is not touched.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace engine::di {

class Container;

class SignalBus {
 public:
  using Token = std::uint64_t;  // 0 is never a subscription

  template <class T>
  void DeclareSignal() {
    channels_.try_emplace(typeid(T), Channel{TypeName<T>(), {}});
  }
  template <class T>
  bool IsDeclared() const {
    return channels_.count(typeid(T)) > 0;
  }

  // The callback takes the signal (const T&) or nothing.
  template <class T, class F>
  Token Subscribe(F&& callback) {
    Channel* channel = Declared(typeid(T), TypeName<T>(), "Subscribed to");
    if (!channel) return 0;
    std::function<void(const void*)> fn;
    if constexpr (std::is_invocable_v<F&, const T&>)
      fn = [cb = std::forward<F>(callback)](const void* s) mutable { cb(*static_cast<const T*>(s)); };
    else
      fn = [cb = std::forward<F>(callback)](const void*) mutable { cb(); };
    return Track(typeid(T), channel->listeners.Add(std::move(fn)));
  }
  void Unsubscribe(Token token);

  template <class T, class F>
  Connection Connect(F&& callback) {
    const Token token = Subscribe<T>(std::forward<F>(callback));
    if (token == 0) return {};
    return alive_.Bind([this, token] { Unsubscribe(token); });
  }

  template <class T>
  void Fire(const T& signal = T{}) {
    if (Channel* channel = Declared(typeid(T), TypeName<T>(), "Fired")) channel->listeners.Invoke(&signal);
  }

  template <class T>
  std::size_t SubscriberCount() const {
    auto it = channels_.find(typeid(T));
    return it == channels_.end() ? 0 : it->second.listeners.Count();
  }

 private:
  struct Channel {
    std::string name;
    Event<const void*> listeners;
  };
  struct Subscription {
    std::type_index type;
    Event<const void*>::Id id;
  };
  Channel* Declared(std::type_index type, const std::string& name, const char* action);
  Token Track(std::type_index type, Event<const void*>::Id id);

  std::unordered_map<std::type_index, Channel> channels_;
  std::unordered_map<Token, Subscription> subscriptions_;
  detail::EventToken alive_;
};

// Binds a new signal bus in the container and returns it (the bus lives as long as the container).
struct SignalBusInstaller {
  static SignalBus& Install(Container& container);
};

}  // namespace engine::di
