/*
 * Turns level reports, custom events and offer questions into entries of the default event log,
 * all under one service name. The three level reports differ only in the event name they hand to a
 * shared helper. Nothing is kept here between calls.
 */
#include "engine/services/PublisherAnalytics.h"

namespace engine::services {
namespace {

void LevelReport(const char* event, int level, const std::string& levelId) {
  std::vector<EventParam> params;
  // An empty id adds no parameter, so the entry lacks the field altogether instead of carrying an
  // empty text.
  if (!levelId.empty()) params.push_back({"level_id", levelId});
  EventLog::Default().Append(PublisherAnalytics::kService, event, level, std::move(params));
}

}  // namespace

void PublisherAnalytics::LevelStarted(int level, const std::string& levelId) {
  LevelReport("level_started", level, levelId);
}

void PublisherAnalytics::LevelCompleted(int level, const std::string& levelId) {
  LevelReport("level_completed", level, levelId);
}

void PublisherAnalytics::LevelFailed(int level, const std::string& levelId) {
  LevelReport("level_failed", level, levelId);
}

void PublisherAnalytics::CustomEvent(const std::string& eventName, int level,
                                     std::vector<EventParam> params) {
  EventLog::Default().Append(kService, eventName, level, std::move(params));
}

bool PublisherAnalytics::CanShowOffer(const OfferData& offer) {
  // The question belongs to no level, so the level is left empty.
  EventLog::Default().Append(kService, "can_show_offer", std::nullopt,
                             {{"event_name", offer.eventName}, {"total_iap_ltv", offer.totalIapLtv}});
  return false;
}

}  // namespace engine::services
