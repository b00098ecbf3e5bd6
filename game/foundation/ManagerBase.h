#pragma once
// A singleton manager owning a state. SetState stores the state and raises the
// manager type's own OnStateChange, also when the state did not change.
#include <functional>

#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"

template <class T, class TState>
class ManagerBase : public Singleton<T> {
 public:
  using OnStateChangeHandler = std::function<void()>;

  TState State{};

  virtual void SetState(TState newState) {
    State = newState;
    if (OnStateChange().HasListeners()) OnStateChange().Invoke();
  }

  // One event per concrete manager type.
  static engine::Event<>& OnStateChange() {
    static engine::Event<> event;
    return event;
  }

 protected:
  ManagerBase() = default;
};
