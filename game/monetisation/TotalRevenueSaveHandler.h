#pragma once
// Adds every ad revenue amount the mediation network reports to a stored running total and
// sends one attribution event for each revenue milestone the total has reached, each
// milestone once per install. Holds nothing between updates: the total and the sent flags
// live in the keyed store.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/Singleton.h"

struct RevenueMilestone {
  float threshold;    // single precision, as the total is summed
  std::string token;  // the attribution service's event token of that milestone
};

class TotalRevenueSaveHandler : public Singleton<TotalRevenueSaveHandler> {
 public:
  void OnImpressionTracked(const std::string& adUnitId, double revenue);
  void UpdateTotalRevenue(double revenue);

  // 22 entries in ascending order of threshold, from 0.05 to 10.
  static std::vector<RevenueMilestone> MilestoneTable();
  // The token of the largest threshold not above the total; none below the first.
  static std::optional<std::string> FindClosestSmallerValue(double total,
                                                            const std::vector<RevenueMilestone>& table);
  static float GetKeyFromValue(const std::vector<RevenueMilestone>& table, const std::string& token);
  // Sends the milestone of that token unless it was sent before on this install.
  static void TrackRevenueWithAttributionToken(const std::string& token, float total);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Connection revenueListener_;
};
