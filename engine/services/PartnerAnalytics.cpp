/*
 * Passes each service's events straight to the default event log under that service's name,
 * without a level.
 */
#include "engine/services/PartnerAnalytics.h"

namespace engine::services {

void SocialAppEvents::LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                                  std::vector<EventParam> params) {
  // Goes in front, so if the caller's params also hold a "value", theirs comes later and wins in
  // the JSON line, while the in-memory event keeps both.
  if (valueToSum) params.insert(params.begin(), {"value", *valueToSum});
  EventLog::Default().Append(kService, eventName, std::nullopt, std::move(params));
}

void AttributionService::TrackEvent(const std::string& token) { EventLog::Default().Append(kService, token); }

void AttributionService::TrackEventWithRevenue(const std::string& token, double revenue,
                                               const std::string& currency) {
  EventLog::Default().Append(kService, token, std::nullopt, {{"revenue", revenue}, {"currency", currency}});
}

void SecondAnalytics::LogEvent(const std::string& eventName, std::vector<EventParam> params) {
  EventLog::Default().Append(kService, eventName, std::nullopt, std::move(params));
}

}  // namespace engine::services
