/*
 * Keeps one listener list per event name in the singleton's map, which subscribing, unsubscribing
 * and triggering all work on.
 */
#include "game/foundation/EventManager.h"

namespace Managers {

EventManager::ListenerId EventManager::StartListening(const std::string& eventName, Listener listener) {
  // Indexing creates the list the first time a name is used.
  return I()->eventDictionary[eventName].Add(std::move(listener));
}

void EventManager::StopListening(const std::string& eventName, ListenerId listener) {
  EventManager* bus = Peek();
  if (!bus) return;
  auto it = bus->eventDictionary.find(eventName);
  if (it == bus->eventDictionary.end()) return;
  it->second.Remove(listener);  // the entry stays, possibly empty
}

void EventManager::TriggerEvent(const std::string& eventName, const EventMessage& message) {
  EventManager* bus = I();
  // Looking up with find keeps a trigger for an unheard name from adding an entry.
  auto it = bus->eventDictionary.find(eventName);
  if (it == bus->eventDictionary.end() || !it->second.HasListeners()) return;
  it->second.Invoke(message);
}

}  // namespace Managers
