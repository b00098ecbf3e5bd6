#pragma once
// The tour's steps and the machine that holds the current one. Every step follows one frame
// rule (BaseState::Update):
//   1. goToNextState set: it is cleared, the step counts as completed and hands over;
//   2. completed (loaded as Completed at Start, or saved on an earlier frame): it hands over;
//   3. otherwise the step's own logic runs (UpdateStep) and it stays, unless that logic
//      answers a successor itself.
// So a step saves itself on one frame and hands over on the next, and a step already stored
// as Completed hands over on its first frame: at every launch the machine passes through the
// completed steps, one a frame.
//
// A step's sub-steps are checked one after another in their order within one update, so a
// sub-step that ends and sets the next one (and its countdown) lets that one run, and count
// down, on the same frame.
//
// Each step's status is stored as an int (StateStatus) under "OnboardingManager_" followed by
// its class name; the first and the last step are never stored.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "game/foundation/StateMachine.h"

class OnboardingManager;

enum class StateStatus { Init = 0, Completed = 1 };

class BaseState : public IState {
 public:
  explicit BaseState(OnboardingManager* manager) : om(manager) {}

  OnboardingManager* om = nullptr;
  // Makes the step count as completed on its next update; nothing in the game sets it.
  bool goToNextState = false;
  bool completed = false;
  float waitTime = 0;
  std::map<std::string, float> waitTimes;

  void Start() override {}
  void Exit() override {}
  IState* Update() final;
  // The step that follows, made now (owned by the manager's machine); null for none.
  virtual BaseState* GetNextState() = 0;
  // The class name, which the save key is made from.
  virtual const char* Name() const = 0;

  void LoadCompleted();
  void SaveCompleted();
  void SetCompleted(bool value) { completed = value; }
  bool IsCompleted() const { return completed; }
  void SetWaitSeconds(float seconds) { waitTime = seconds; }
  void SetWaitSeconds(const std::string& key, float seconds) { waitTimes[key] = seconds; }
  // Counts the frame's scaled time off and answers whether the countdown is still at least 0.
  bool Wait();
  bool Wait(const std::string& key);
  std::string GetSaveName() const;

 protected:
  // The step's own logic while it is not completed; a successor answered here hands over now.
  virtual BaseState* UpdateStep() = 0;
  template <class T>
  BaseState* Make();
};

// The studio machine with the tour's first step; it owns every step it was handed.
class OnboardingStateMachine : public StateMachine {
 public:
  BaseState* initState = nullptr;

  explicit OnboardingStateMachine(BaseState* init) : initState(init) { Adopt(init); }
  void Start() override {
    SetState(initState);
    if (initState) initState->Start();
  }
  BaseState* Adopt(BaseState* step) {
    steps_.emplace_back(step);
    return step;
  }
  BaseState* Current() const { return static_cast<BaseState*>(state); }

 private:
  // At most one of each step a launch: they are kept until the tour's manager goes.
  std::vector<std::unique_ptr<BaseState>> steps_;
};

class InitState : public BaseState {
 public:
  using BaseState::BaseState;
  void Start() override { LoadCompleted(); }
  BaseState* GetNextState() override;
  const char* Name() const override { return "InitState"; }

 protected:
  BaseState* UpdateStep() override { return GetNextState(); }
};

class EnteredArenaFirstTime : public BaseState {
 public:
  enum class InternalState { Init = 0, ShowJoystickEndlessIcon = 1 };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  bool enteredArena = false;
  engine::Vec2 initialJoystickInput{0};

  void Start() override;
  void Exit() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "EnteredArenaFirstTime"; }

 protected:
  BaseState* UpdateStep() override;

 private:
  engine::Connection startBattle_;
};

class FirstEnemiesKilledState : public BaseState {
 public:
  enum class InternalState {
    Init = 0,
    ShowFirstText = 1,
    ShowBoss = 2,
    ShowingBoss = 3,
    BossShown = 4,
    ShowSecondText = 5,
    SecondTextShown = 6,
    Done = 7
  };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  float transitionTime = 3;
  bool enteredArena = false;
  engine::Vec2 initialJoystickInput{0};

  void Start() override;
  void Exit() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "FirstEnemiesKilledState"; }

 protected:
  BaseState* UpdateStep() override;
};

class ShowHubSellArea : public BaseState {
 public:
  enum class InternalState { Init = 0, ShowSellArea = 1, SellAreaShown = 2, Done = 3 };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  float transitionTime = 1.5f;

  void Start() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "ShowHubSellArea"; }

 protected:
  BaseState* UpdateStep() override;
};

class ShowHeroUpgradeArea : public BaseState {
 public:
  enum class InternalState { Init = 0, SpoilsOfWarSold = 1, ShowArea = 2, AreaShown = 3, Done = 4 };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  float transitionTime = 1.5f;

  void Start() override;
  void Exit() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "ShowHeroUpgradeArea"; }

 protected:
  BaseState* UpdateStep() override;

 private:
  engine::Connection currencyChanged_;
};

class ShowRestOfTheHubState : public BaseState {
 public:
  enum class InternalState {
    Init = 0,
    WaitingForUIsToClose = 1,
    UIsClosed = 2,
    ShowSwordArea = 3,
    SwordAreaShown = 4,
    ShowArenaGate = 5,
    ShowRunwayGate = 6,
    RunwayGateShown = 7
  };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  float transitionTime = 2;

  void Start() override;
  void Exit() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "ShowRestOfTheHubState"; }

 protected:
  BaseState* UpdateStep() override;
};

class ShowSecondArenaState : public BaseState {
 public:
  enum class InternalState { Init = 0, ShowSecondArena = 1, SecondArenaShown = 2, Done = 3 };
  using BaseState::BaseState;
  InternalState internalState = InternalState::Init;
  float transitionTime = 2;

  void Start() override;
  void Exit() override;
  BaseState* GetNextState() override;
  const char* Name() const override { return "ShowSecondArenaState"; }

 protected:
  BaseState* UpdateStep() override;
};

class LastState : public BaseState {
 public:
  using BaseState::BaseState;
  void Start() override { LoadCompleted(); }
  BaseState* GetNextState() override { return nullptr; }
  const char* Name() const override { return "LastState"; }

 protected:
  BaseState* UpdateStep() override { return nullptr; }
};

// The stored steps in tour order (the report lists their statuses).
inline constexpr const char* kStoredOnboardingSteps[] = {"EnteredArenaFirstTime", "FirstEnemiesKilledState",
                                                         "ShowHubSellArea",       "ShowHeroUpgradeArea",
                                                         "ShowRestOfTheHubState", "ShowSecondArenaState"};
