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

  // What the game tells the publisher when it asks whether an in-app offer may be shown.
  struct OfferData {
    std::string eventName;
    double totalIapLtv = 0;  // what the player has spent in the store so far
  };
  // Logged as "can_show_offer" with "event_name" and "total_iap_ltv". The stand-in has no
  // offers of its own to show: the answer is always no.
  static bool CanShowOffer(const OfferData& offer);
};

}  // namespace engine::services
