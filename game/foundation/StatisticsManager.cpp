/*
 * Keeps the play counters in memory and moves them to and from the keyed store. Awake subscribes
 * to the bus and then loads; after that signals raise the counters, and pause or quit writes them
 * back. Launch counts also go out through onLaunchCounted, just after the counter here has
 * changed. OnDestroy ends the subscriptions, whose handlers point at this object.
 */
#include "game/foundation/StatisticsManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/SaveRecords.h"

// A key absent from a stored entry takes its value from a default-constructed ArenaMapTypeClass
// instead of throwing: {"enteredCount":3} reads as Forest with 3.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArenaMapTypeClass, ArenaType, enteredCount)

void StatisticsManager::Inject(engine::di::Injector& in) { in.Field(signalBus); }

void StatisticsManager::Awake() {
  Subscribe();
  LoadAllStatistics();
}

void StatisticsManager::Subscribe() {
  if (!signalBus) return;  // the injector has already reported the missing bus
  using namespace sword::events;
  // The lambdas capture this, so the tokens are kept for Unsubscribe to detach them before the
  // object goes.
  subscriptions_ = {
      signalBus->Subscribe<EnteredHubEvent>([this] { IncreaseEnteredHubCount(); }),
      signalBus->Subscribe<EnteredArenaEvent>(
          [this](const EnteredArenaEvent& e) { IncreaseEnteredArenaCount(e.ArenaType); }),
      signalBus->Subscribe<ArenaEnemyKilledEvent>([this] { IncreaseKilledArenaEnemyCount(); }),
      signalBus->Subscribe<EnteredRunnerEvent>([this] { IncreaseEnteredRunnerWithoutArenaCount(); }),
  };
}

void StatisticsManager::Unsubscribe() {
  // The bus accepts tokens that are no longer subscribed.
  if (signalBus)
    for (auto token : subscriptions_) signalBus->Unsubscribe(token);
  subscriptions_.clear();
}

// Assigns the counters rather than adding to them, so a later call would discard whatever was
// counted since the last save.
void StatisticsManager::LoadAllStatistics() {
  enteredArenaCount = SaveManager::LoadValue(Keys::ENTERED_ARENA_COUNT, 0);
  enteredHubCount = SaveManager::LoadValue(Keys::ENTERED_HUB_COUNT, 0);
  enteredRunnerWithoutArenaCount = SaveManager::LoadValue(Keys::ENTERED_RUNNER_WITHOUT_ARENA_COUNT, 0);
  killedArenaEnemyCount = SaveManager::LoadValue(Keys::KILLED_ARENA_ENEMY_COUNT, 0);
  arenaMapEnterCountList =
      SaveManager::LoadValue(Keys::ARENA_MAP_ENTER_COUNT_LIST, std::vector<ArenaMapTypeClass>{});
}

void StatisticsManager::SaveAllStatistics() {
  // Stays in scope to the end of the function, so it spans all the writes below.
  SaveManager::Batch batch;
  SaveManager::SaveValue(Keys::ENTERED_ARENA_COUNT, enteredArenaCount);
  SaveManager::SaveValue(Keys::ENTERED_HUB_COUNT, enteredHubCount);
  SaveManager::SaveValue(Keys::ENTERED_RUNNER_WITHOUT_ARENA_COUNT, enteredRunnerWithoutArenaCount);
  SaveManager::SaveValue(Keys::KILLED_ARENA_ENEMY_COUNT, killedArenaEnemyCount);
  SaveManager::SaveValue(Keys::ARENA_MAP_ENTER_COUNT_LIST, arenaMapEnterCountList);
}

// Written at once and with no member behind it, so LoadAllStatistics does not read it back.
void StatisticsManager::SaveAsGeneratedLevelEndPortal(bool isGenerated) {
  SaveManager::SaveValue(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, isGenerated);
}

void StatisticsManager::IncreaseEnteredHubCount() { ++enteredHubCount; }

void StatisticsManager::IncreaseEnteredArenaCount(::ArenaType arenaType) {
  // An arena entry ends the run of runner entries: after runner, runner, arena, runner this
  // counter is 1.
  enteredRunnerWithoutArenaCount = 0;
  ++enteredArenaCount;
  ++enteredArenaCountNonSaved;
  // Raised before the map list is updated, so a listener sees the new totals but the old per-map
  // count.
  CountForGameManager(PlaySceneType::Arena);
  // One entry per map: entering Forest, Island, Forest on an empty list leaves Forest 2, Island 1.
  auto entry = std::find_if(arenaMapEnterCountList.begin(), arenaMapEnterCountList.end(),
                            [arenaType](const ArenaMapTypeClass& e) { return e.ArenaType == arenaType; });
  if (entry != arenaMapEnterCountList.end())
    ++entry->enteredCount;
  else
    arenaMapEnterCountList.push_back({arenaType, 1});
}

void StatisticsManager::IncreaseKilledArenaEnemyCount() { ++killedArenaEnemyCount; }

void StatisticsManager::IncreaseEnteredRunnerWithoutArenaCount() { ++enteredRunnerWithoutArenaCount; }

void StatisticsManager::IncreaseEnteredHubSessionCountNonSaved() {
  ++enteredHubSessionCountNonSaved;
  CountForGameManager(PlaySceneType::Hub);
}

void StatisticsManager::IncreaseEnteredRunnerCountNonSaved() {
  ++enteredRunnerCountNonSaved;
  CountForGameManager(PlaySceneType::Runner);
}

void StatisticsManager::OnApplicationPause(bool) { SaveAllStatistics(); }

void StatisticsManager::OnApplicationQuit() { SaveAllStatistics(); }

void StatisticsManager::OnDestroy() { Unsubscribe(); }
