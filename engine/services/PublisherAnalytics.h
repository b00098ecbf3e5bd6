#pragma once
// The publisher's analytics, as our stand-in: level reports and custom events, each appended to
// the event log with service "publisher".
#include <string>
#include <vector>

#include "engine/services/EventLog.h"

namespace engine::services {

class PublisherAnalytics {
 public:
  static constexpr const char* kService = "publisher";

  // Level reports carry the level number and, when given, the level id text as "level_id".
  static void LevelStarted(int level, const std::string& levelId = "");
  static void LevelCompleted(int level, const std::string& levelId = "");
  static void LevelFailed(int level, const std::string& levelId = "");
  static void CustomEvent(const std::string& eventName, int level, std::vector<EventParam> params = {});
};

}  // namespace engine::services
