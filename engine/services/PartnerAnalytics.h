#pragma once
// The other outside analytics, as our stand-ins, all written to the event log under their own
// service name: the social network's app events ("social"), the attribution service
// ("attribution") and the second analytics service ("analytics2").
#include <optional>
#include <string>
#include <vector>

#include "engine/services/EventLog.h"

namespace engine::services {

class SocialAppEvents {
 public:
  static constexpr const char* kService = "social";
  // An optional value to sum goes out as the parameter "value".
  static void LogAppEvent(const std::string& eventName, std::optional<double> valueToSum = std::nullopt,
                          std::vector<EventParam> params = {});
};

class AttributionService {
 public:
  static constexpr const char* kService = "attribution";
  // The event is named by its token; a revenue goes out as "revenue" and "currency".
  static void TrackEvent(const std::string& token);
  static void TrackEventWithRevenue(const std::string& token, double revenue, const std::string& currency);
};

class SecondAnalytics {
 public:
  static constexpr const char* kService = "analytics2";
  static void LogEvent(const std::string& eventName, std::vector<EventParam> params = {});
};

}  // namespace engine::services
