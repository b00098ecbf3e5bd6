#pragma once
// The play counters the game signals drive: hub, arena and runner entries, arena kills
// and entries per arena map. Handlers change memory only; the saved counters are written
// at every pause notification (pausing and resuming alike) and at quit, never at the
// moment of a change, so counts made after the last pause are lost if the game is killed.
// The launch counts (NonSaved) start at 0 in every launch.
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/foundation/ArenaType.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/Singleton.h"

// Saved as a list, one entry per map in the order first entered; JSON keys are the field names.
struct ArenaMapTypeClass {
  ::ArenaType ArenaType = ::ArenaType::Forest;
  int enteredCount = 0;
  bool operator==(const ArenaMapTypeClass&) const = default;
};

class StatisticsManager : public Singleton<StatisticsManager>, public engine::di::Injectable {
 public:
  engine::di::SignalBus* signalBus = nullptr;
  int enteredArenaCount = 0;
  int enteredHubCount = 0;
  int enteredRunnerWithoutArenaCount = 0;
  int enteredHubSessionCountNonSaved = 0;
  int enteredRunnerCountNonSaved = 0;
  int enteredArenaCountNonSaved = 0;
  int killedArenaEnemyCount = 0;
  std::vector<ArenaMapTypeClass> arenaMapEnterCountList;

  // Raised with the play scene whose launch count went up by one: the game manager keeps
  // the same counts (the flow's part of the scene hooks it on).
  engine::Event<PlaySceneType> onLaunchCounted;

  // Signal handlers.
  void IncreaseEnteredHubCount();
  void IncreaseEnteredArenaCount(::ArenaType arenaType);
  void IncreaseKilledArenaEnemyCount();
  void IncreaseEnteredRunnerWithoutArenaCount();

  // Called by the hub on each entry, and by the level manager after each runner level load.
  void IncreaseEnteredHubSessionCountNonSaved();
  void IncreaseEnteredRunnerCountNonSaved();

  bool HasPlayerEnteredArena() const { return enteredArenaCount > 0; }
  bool HasPlayerEnteredHubArea() const { return enteredHubCount > 0; }
  bool IsFirstTimePlayerEnteredHub() const { return enteredHubCount == 0; }
  bool IsFirstTimePlayerEnteredArena() const { return enteredArenaCount == 0; }
  bool IsSecondTimePlayerFinishedArena() const { return enteredArenaCount == 2; }
  const std::vector<ArenaMapTypeClass>& GetArenaMapEnterCountList() const { return arenaMapEnterCountList; }

  void SaveAllStatistics();
  void SaveAsGeneratedLevelEndPortal(bool isGenerated);

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void LoadAllStatistics();
  void CountForGameManager(PlaySceneType type) { onLaunchCounted.Invoke(type); }

  std::vector<engine::di::SignalBus::Token> subscriptions_;
};
