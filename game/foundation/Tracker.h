#pragma once
// The one place the game reports analytics through: custom events to the publisher (name, level
// number, typed parameters), app events to the social network, events by token to attribution,
// and the hub/arena spawn events and watched-ad milestones.
// The level counter comes from the container (read at each call; 0 when none is bound).
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/di/Container.h"
#include "game/foundation/ArenaType.h"
#include "game/foundation/GameServices.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/Singleton.h"

class Tracker : public Singleton<Tracker>, public engine::di::Injectable {
 public:
  using ParameterValue = std::variant<std::string, int, double>;
  // Built by the caller key by key and sent whole, in this order.
  using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

  // When set, every custom event is also written to the log.
  bool logsEnabled = false;

  // The level number is by convention the level counter + 1; the first form sends 1.
  void Track(const std::string& eventName);
  void Track(const std::string& eventName, int level);
  void Track(const std::string& eventName, int level, const Parameters& parameters);
  void LogSocialAppEvent(const std::string& eventName);
  static void TrackAttributionEvent(const std::string& token);
  void TrackAttributionEventWithRevenue(const std::string& token, double revenue,
                                        const std::string& currency);

  void TrackSpawnOnHub(PlaySceneType fromPlaySceneType);
  void TrackEnteredRunnerFromHub(int hubElapsedSeconds);
  void TrackedEnteredArena(ArenaType arenaType, int hubElapsedSeconds);
  // The milestones read the storage facade's watched-ad counts of this launch.
  void TrackWatchedRewarded();
  void TrackWatchedInterCount();

  // From the container: the level counter of the spawn events.
  ILevelCounter* levelCounter = nullptr;
  void Inject(engine::di::Injector& in) override { in.OptionalField(levelCounter); }

  // The level number of the reports: the level counter + 1, read now.
  int LevelNumber() const { return LevelCounter() + 1; }

  // "Forest", "Mountain", "Island"; an undefined value reads as its number.
  static std::string ArenaTypeName(ArenaType type);

 private:
  int LevelCounter() const { return levelCounter ? levelCounter->LevelCounter() : 0; }
};
