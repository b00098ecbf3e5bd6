#pragma once
// The one place the game reports analytics through: custom events to the publisher (name, level
// number, typed parameters), app events to the social network, events by token to attribution,
// and the hub/arena spawn events and watched-ad milestones.
// Seam: the level manager sets SetLevelCounterSource (read at each call; the counter is 0 until set).
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/flow/PlaySceneType.h"
#include "game/foundation/Singleton.h"

// Declared by the arena (Forest 0, Mountain 1, Island 2); only its value is needed here.
enum class ArenaType;

class Tracker : public Singleton<Tracker> {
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

  // Read at the moment of each call; until set, the level counter and both counts read 0.
  static void SetLevelCounterSource(std::function<int()> levelCounter);
  static void SetWatchedCountSources(std::function<int()> watchedRewardedCount,
                                     std::function<int()> watchedInterCount);

  // "Forest", "Mountain", "Island"; an undefined value reads as its number.
  static std::string ArenaTypeName(ArenaType type);

 private:
  static int LevelCounter();
};
