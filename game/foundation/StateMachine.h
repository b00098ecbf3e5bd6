#pragma once
// A holder of one state; each step asks the state for its successor.

class IState {
 public:
  virtual ~IState() = default;
  virtual void Start() = 0;
  virtual void Exit() = 0;
  // The next state, or nullptr to stay.
  virtual IState* Update() = 0;
};

class StateMachine {
 public:
  virtual ~StateMachine() = default;
  IState* state = nullptr;

  // Makes s current without calling Exit or Start.
  void SetState(IState* s) { state = s; }

  virtual void Start() = 0;

  virtual void Update() {
    if (!state) return;
    IState* next = state->Update();
    if (!next) return;
    state->Exit();
    state = next;
    state->Start();
  }
};
