#pragma once
// In its incremental mode, reports one pseudo level (a level start and a level completion
// to the publisher's analytics) every 90 seconds of game time; the pseudo level's number
// lives in the store and goes on across launches. It shows no ad. Survives scene loads.
#include "engine/di/Container.h"
#include "engine/routine/Routine.h"
#include "game/foundation/Singleton.h"
#include "game/monetisation/MonetisationHost.h"

enum class InterLogic { ManualTrigger = 0, IncrementalLoop = 1 };

class InterstitialHandler : public Singleton<InterstitialHandler>, public engine::di::Injectable {
 public:
  IMonetisationHost* host = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(host); }
  InterLogic interstitialLogic = InterLogic::ManualTrigger;
  int interstitialCallPeriod = 90;
  int interstitialCounter = 90;
  engine::RoutineId interCycleRoutine = 0;
  int interLevelEventNo = 0;  // not used: the number lives in the store

  void StartInterCycle();
  void StopInterCycle();
  // One pseudo level: the next number, started and completed at once.
  static void ShowInterWithLevelEvents(const IMonetisationHost& host);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine InterCycle();
};

// Marks the arena's interstitial place; it does nothing.
class ArenaInterstitialHandler : public engine::Component {};
