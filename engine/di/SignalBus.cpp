/*
 * Does the untyped bookkeeping behind the typed templates: a token maps to the signal type and the
 * listener id in that type's channel, which is all Unsubscribe needs to find and remove the
 * callback.
 */
#include "engine/di/SignalBus.h"

#include <atomic>
#include <memory>

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace engine::di {

SignalBus::Channel* SignalBus::Declared(std::type_index type, const std::string& name, const char* action) {
  auto it = channels_.find(type);
  // The pointer survives later declarations, since unordered_map does not move its elements on a
  // rehash.
  if (it != channels_.end()) return &it->second;
  Log::Error(std::string(action) + " undeclared signal '" + name + "'. Declare it with DeclareSignal first.");
  return nullptr;
}

SignalBus::Token SignalBus::Track(std::type_index type, Event<const void*>::Id id) {
  // Shared by all buses and incremented before use, so the first token is 1 and 0 stays free.
  static std::atomic<Token> lastToken{0};
  Token token = ++lastToken;
  subscriptions_.emplace(token, Subscription{type, id});
  return token;
}

void SignalBus::Unsubscribe(Token token) {
  auto it = subscriptions_.find(token);
  if (it == subscriptions_.end()) return;
  auto channel = channels_.find(it->second.type);
  if (channel != channels_.end()) channel->second.listeners.Remove(it->second.id);
  subscriptions_.erase(it);
}

SignalBus& SignalBusInstaller::Install(Container& container) {
  // A second install hands back the bus already bound.
  if (auto* existing = container.TryResolve<SignalBus>()) return *existing;
  auto bus = std::make_shared<SignalBus>();
  SignalBus& ref = *bus;
  container.Bind(std::move(bus));
  return ref;
}

}  // namespace engine::di
