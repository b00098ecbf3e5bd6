/*
 * Turns the game's reports into calls on the analytics services, keeping no queue of its own. The
 * hub and arena helpers go through the Track form with parameters, which converts them for the
 * publisher. The watched-ad methods read a count from SaveManager and send an app event only on a
 * milestone, so the count must be raised before they are called.
 */
#include "game/foundation/Tracker.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "engine/services/PartnerAnalytics.h"
#include "engine/services/PublisherAnalytics.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"

namespace {

constexpr std::array kRewardedMilestones{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25};
constexpr std::array kInterMilestones{1, 2, 3, 5, 7, 8, 10, 15, 20, 25, 30, 40};

// Matches exact values only: a count that jumps from 8 to 11 never reports 10, and nothing is
// reported past a list's last value.
template <std::size_t N>
bool IsMilestone(const std::array<int, N>& milestones, int count) {
  return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

std::vector<engine::services::EventParam> ToEventParams(const Tracker::Parameters& parameters) {
  std::vector<engine::services::EventParam> out;
  out.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    const std::string& name = key;  // clang 14 cannot capture a structured binding
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // Each variant alternative instantiates this lambda separately, so the branch must be if
          // constexpr: the cast to long long would not compile for a string.
          if constexpr (std::is_same_v<V, int>)
            out.push_back({name, static_cast<long long>(v)});
          else
            out.push_back({name, v});
        },
        value);
  }
  return out;
}

}  // namespace

void Tracker::Track(const std::string& eventName) {
  if (logsEnabled) LogHelper::Log("tracking event " + eventName, engine::Color::White());
  engine::services::PublisherAnalytics::CustomEvent(eventName, 1);
}

void Tracker::Track(const std::string& eventName, int level) {
  if (logsEnabled)
    LogHelper::Log(fmt::format("tracking event {0} level: {1}", eventName, level), engine::Color::White());
  engine::services::PublisherAnalytics::CustomEvent(eventName, level);
}

void Tracker::Track(const std::string& eventName, int level, const Parameters& parameters) {
  if (logsEnabled)
    LogHelper::Log(fmt::format("tracking event {0} level: {1}", eventName, level), engine::Color::White());
  // The parameters go to the service only; the log line carries just the name and level.
  engine::services::PublisherAnalytics::CustomEvent(eventName, level, ToEventParams(parameters));
}

void Tracker::LogSocialAppEvent(const std::string& eventName) {
  engine::services::SocialAppEvents::LogAppEvent(eventName);
}

// Logs as a warning whatever logsEnabled says; being static, it has no instance whose flag it
// could read.
void Tracker::TrackAttributionEvent(const std::string& token) {
  LogHelper::Warning("tracking attribution event for " + token, engine::Color::Yellow());
  engine::services::AttributionService::TrackEvent(token);
}

void Tracker::TrackAttributionEventWithRevenue(const std::string& token, double revenue,
                                               const std::string& currency) {
  // The revenue and currency are sent but not logged.
  LogHelper::Warning("tracking attribution event for " + token, engine::Color::Yellow());
  engine::services::AttributionService::TrackEventWithRevenue(token, revenue, currency);
}

// The counter is read during the call: at 4 the event carries level 5.
void Tracker::TrackSpawnOnHub(PlaySceneType fromPlaySceneType) {
  Track("spawn_on_hub", LevelCounter() + 1, {{"from", PlaySceneTypeName(fromPlaySceneType)}});
}

void Tracker::TrackEnteredRunnerFromHub(int hubElapsedSeconds) {
  Track("entered_runner_from_hub", LevelCounter() + 1, {{"hub_elapsed_seconds", hubElapsedSeconds}});
}

void Tracker::TrackedEnteredArena(ArenaType arenaType, int hubElapsedSeconds) {
  Track("entered_arena", LevelCounter() + 1,
        {{"arena_type", ArenaTypeName(arenaType)}, {"hub_elapsed_seconds", hubElapsedSeconds}});
}

void Tracker::TrackWatchedRewarded() {
  LogHelper::Log("Tracking Watched Rewarded", engine::Color::White());
  SaveManager* saves = SaveManager::I();
  // 0 is in neither milestone list, so without a SaveManager nothing is sent.
  int count = saves ? saves->watchedRewardedCount : 0;
  if (IsMilestone(kRewardedMilestones, count))
    LogSocialAppEvent(fmt::format("Watched {0} Rewarded Video", count));
}

void Tracker::TrackWatchedInterCount() {
  SaveManager* saves = SaveManager::I();
  int count = saves ? saves->watchedInterCount : 0;
  // The two lists differ: a count of 4 is reported for rewarded videos but not here, while 5 sends
  // "Watched 5 Fullscreen Video".
  if (IsMilestone(kInterMilestones, count))
    LogSocialAppEvent(fmt::format("Watched {0} Fullscreen Video", count));
}

std::string Tracker::ArenaTypeName(ArenaType type) {
  // The names are tied to the numbers, not the enumerators, so renumbering ArenaType would change
  // what is reported. A value of 7 gives "7".
  switch (static_cast<int>(type)) {
    case 0:
      return "Forest";
    case 1:
      return "Mountain";
    case 2:
      return "Island";
    default:
      return std::to_string(static_cast<int>(type));
  }
}
