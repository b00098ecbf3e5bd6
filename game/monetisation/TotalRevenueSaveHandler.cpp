/*
 * Carries each ad payment from the network's event to the store and on to the attribution tracker.
 * The listener connected in Awake leads through OnImpressionTracked to UpdateTotalRevenue, which
 * saves the new total, looks up the highest milestone it reaches and passes that one and the lower
 * ones to TrackRevenueWithAttributionToken. A saved flag per token drops those already sent, so
 * the whole set can be offered again on each update.
 */
#include "game/monetisation/TotalRevenueSaveHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/World.h"
#include "engine/services/Ads.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"

void TotalRevenueSaveHandler::Awake() {
  // One event carries the interstitial, rewarded and banner impressions alike.
  revenueListener_ = world().Service<engine::services::AdNetwork>().onRevenuePaid.Connect(
      [this](const std::string& unit, double revenue) { OnImpressionTracked(unit, revenue); });
}

void TotalRevenueSaveHandler::OnDestroy() {
  // The listener's lambda holds a raw this, so a payment reported after destruction would call
  // into a dead object if the connection stayed.
  revenueListener_.Disconnect();
}

void TotalRevenueSaveHandler::OnImpressionTracked(const std::string&, double revenue) {
  UpdateTotalRevenue(revenue);
}

std::vector<RevenueMilestone> TotalRevenueSaveHandler::MilestoneTable() {
  return {{0.05f, "r7k2qa"}, {0.1f, "m3x9tb"}, {0.15f, "p8c4vd"}, {0.2f, "w2n6hf"}, {0.25f, "k9d3sg"},
          {0.3f, "t4j7xk"},  {0.4f, "b6q1ym"}, {0.5f, "z5h8cn"},  {0.75f, "f1v4rp"}, {1.0f, "n7s2wq"},
          {1.5f, "h3m9ks"},  {2.0f, "c8t5jv"}, {2.5f, "y2b7dx"},  {3.0f, "g6r3nz"},  {3.5f, "q9w1fa"},
          {4.0f, "d4k6pb"},  {5.0f, "v1x8hc"}, {6.0f, "j5c2te"},  {7.0f, "s8g4mf"},  {8.0f, "x3p9qh"},
          {9.0f, "a7y5bj"},  {10.0f, "e2f6wk"}};
}

std::optional<std::string> TotalRevenueSaveHandler::FindClosestSmallerValue(
    double total, const std::vector<RevenueMilestone>& table) {
  // Compared in single precision, as the total is kept and the thresholds are written.
  const float reached = static_cast<float>(total);
  // Starting at the lowest double lets any threshold win the first comparison, and keeping the
  // maximum makes the result independent of table order: a total of 0.27 passes 0.05 to 0.25 and
  // keeps 0.25.
  double closest = std::numeric_limits<double>::lowest();
  const RevenueMilestone* kept = nullptr;
  for (const RevenueMilestone& m : table) {
    if (m.threshold <= reached && m.threshold > closest) {
      closest = m.threshold;
      kept = &m;
    }
  }
  LogHelper::Log(fmt::format("Closest key: {}", closest), engine::Color::Magenta());
  LogHelper::Log(std::string("TryValue: ") + (kept ? "True" : "False"), engine::Color::Magenta());
  if (!kept) return std::nullopt;
  return kept->token;
}

float TotalRevenueSaveHandler::GetKeyFromValue(const std::vector<RevenueMilestone>& table,
                                               const std::string& token) {
  auto it = std::find_if(table.begin(), table.end(), [&](const RevenueMilestone& m) { return m.token == token; });
  return it == table.end() ? 0.0f : it->threshold;
}

void TotalRevenueSaveHandler::TrackRevenueWithAttributionToken(const std::string& token, float) {
  const std::string key = std::string(Keys::REVENUE_TRACKED_BEFORE_WITH_TOKEN) + token;
  if (SaveManager::LoadValue(key, false)) return;
  Tracker::TrackAttributionEvent(token);
  // Set after the event: a stop between the two repeats the event on a later update instead of
  // losing it.
  SaveManager::SaveValue(key, true);
  LogHelper::Log("Revenue tracked with token: " + token, engine::Color::Cyan());
}

void TotalRevenueSaveHandler::UpdateTotalRevenue(double revenue) {
  LogHelper::Log("UpdateTotalRevenue", engine::Color::Cyan());
  const float total = SaveManager::LoadValue(Keys::TOTAL_REVENUE, 0.0f) + static_cast<float>(revenue);
  // Saved before the lookup, because a total below 0.05 returns early and its amount must still
  // count next time.
  SaveManager::SaveValue(Keys::TOTAL_REVENUE, total);
  const std::vector<RevenueMilestone> table = MilestoneTable();
  const std::optional<std::string> token = FindClosestSmallerValue(total, table);
  LogHelper::Log(fmt::format("TotalRevenue: {}", SaveManager::LoadValue(Keys::TOTAL_REVENUE, 0.0f)),
                 engine::Color::Cyan());
  if (!token) {
    LogHelper::Log("Revenue token is not valid.", engine::Color::Yellow());
    return;
  }
  // A total of 0.12 gives 0.1 here, so the loop offers 0.05 and 0.1, and the first is skipped if
  // an earlier update sent it.
  const float reached = GetKeyFromValue(table, *token);
  LogHelper::Log(fmt::format("Key found!: {}", reached), engine::Color::Cyan());
  // Every milestone up to the one reached, lowest first: one large payment can pass several.
  for (const RevenueMilestone& m : table)
    if (m.threshold <= reached) TrackRevenueWithAttributionToken(m.token, total);
}
