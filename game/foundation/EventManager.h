#pragma once
// A string-keyed event bus. Listeners take one message (name -> value).
#include <any>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"

namespace Managers {

using EventMessage = std::unordered_map<std::string, std::any>;

class EventManager : public Singleton<EventManager> {
 public:
  using Listener = std::function<void(const EventMessage&)>;
  using ListenerId = engine::Event<const EventMessage&>::Id;

  // Returns the id StopListening takes.
  static ListenerId StartListening(const std::string& eventName, Listener listener);
  static void StopListening(const std::string& eventName, ListenerId listener);
  static void TriggerEvent(const std::string& eventName, const EventMessage& message);

  std::map<std::string, engine::Event<const EventMessage&>> eventDictionary;
};

}  // namespace Managers
