/*
 * Counts seconds in a routine and, at the end of each period, sends a start and a completion event
 * under a running number. Start launches the loop only in incremental mode; otherwise
 * StartInterCycle must be called.
 */
#include "game/monetisation/InterstitialHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"

void InterstitialHandler::Awake() { world().DontDestroyOnLoad(&gameObject()); }

void InterstitialHandler::Start() {
  if (interstitialLogic == InterLogic::IncrementalLoop) StartInterCycle();
}

void InterstitialHandler::StartInterCycle() {
  // Stops a running loop first, as two loops would share one counter and count it down twice as
  // fast.
  StopInterCycle();
  interCycleRoutine = StartRoutine(InterCycle());
}

void InterstitialHandler::StopInterCycle() {
  if (interCycleRoutine) StopRoutine(interCycleRoutine);
  interCycleRoutine = 0;
}

engine::Routine InterstitialHandler::InterCycle() {
  engine::Log::Warning("Inter counter has begun!");
  interstitialCounter = interstitialCallPeriod;
  for (;;) {
    co_await engine::WaitForSeconds{1};
    // With a period of 90, ninety one-second waits bring the counter to 0; it is then refilled.
    interstitialCounter -= 1;
    if (interstitialCounter <= 0) {
      ShowInterWithLevelEvents(IMonetisationHost::Or(host));
      interstitialCounter = interstitialCallPeriod;
    }
  }
}

void InterstitialHandler::ShowInterWithLevelEvents(const IMonetisationHost& host) {
  // An empty save loads 0, so the first event carries number 1, which is saved for the next.
  const int number = SaveManager::LoadValue(Keys::INTER_LEVEL_NO, 0) + 1;
  const std::string levelId = std::to_string(host.OriginalLevelID());
  engine::services::PublisherAnalytics::LevelStarted(number, levelId);
  engine::services::PublisherAnalytics::LevelCompleted(number, levelId);
  SaveManager::SaveValue(Keys::INTER_LEVEL_NO, number);
  engine::Log::Warning("Inter has been shown! EventNo: " + std::to_string(number));
}
