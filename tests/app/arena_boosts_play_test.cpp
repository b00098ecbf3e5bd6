// The real game binary through two arena visits by the Forest gate, played by
// scripts/arena_boosts_visit.json: the first walks up the path over the stamina pickup into the
// boost crate, whose panel holds the battle until its close button goes on without the boosts;
// the hero runs out of stamina, refuses the revive and the bar, and walks the hub back to the
// gate. The second entry meets the start offer (its ticket button brought forward by a tap on
// its end, then paid), closes it onto the start screen, and claims the same crate with tickets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ForestVisit.h"

namespace {

struct BoostRun : testing_support::ForestVisit {
  const nlohmann::json& arena() const { return report["arena"]; }
  const nlohmann::json& boosts() const { return report["arena"]["boosts"]; }
  std::vector<const engine::services::LoggedEvent*> Named(const std::string& name) const {
    std::vector<const engine::services::LoggedEvent*> out;
    for (const auto& e : events)
      if (e.event == name) out.push_back(&e);
    return out;
  }
  std::string Param(const engine::services::LoggedEvent& e, const std::string& key) const {
    for (const auto& p : e.params)
      if (p.key == key) return std::get<std::string>(p.value);
    return {};
  }
};

// The Forest gate open, 20 tickets, and a price of 2 tickets for a start offer item.
void Play(BoostRun& r, double seconds) {
  testing_support::PrepareForestVisit(r, R"({"skipItConfigArenaUpdate": {"arenaLevelStartBoosterTicketCount": 2}})");
  if (::testing::Test::HasFatalFailure()) return;
  testing_support::PlayForestVisit(r, seconds, "arena_boosts_visit.json");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(r.report["arena"].is_object()) << r.report.dump(2);
}

TEST(ArenaBoostsPlayTest, TheFirstVisitTakesThePickupAndTheCratesCloseButtonGoesOnWithTheBattle) {
  BoostRun open;  // the crate touched, its panel up
  Play(open, 30);
  EXPECT_TRUE(open.arena()["paused"].get<bool>()) << open.report.dump(2);
  EXPECT_EQ(open.boosts()["crateOffer"], "open");
  EXPECT_EQ(open.boosts()["cratesLeft"], 0);
  EXPECT_EQ(open.boosts()["pickupsTaken"], 1);
  EXPECT_EQ(open.boosts()["startOffer"], "closed") << "no start offer at the first entry";
  // 13 s into a battle of 25 s of stamina: without the pickup's 12 s about 12 would be left.
  const double stamina = open.arena()["stamina"].get<double>();
  EXPECT_GT(stamina, 20);
  ASSERT_EQ(open.Named("character_boost_collected").size(), 1u);
  EXPECT_EQ(open.Param(*open.Named("character_boost_collected")[0], "boost_type"), "STA");
  EXPECT_EQ(open.Named("character_boost_offer_collected").size(), 1u) << "at the touch, before any answer";

  BoostRun closed;  // closed, and the hero walked on past the crate
  Play(closed, 33.5);
  const auto& a = closed.arena();
  EXPECT_FALSE(a["paused"].get<bool>()) << closed.report.dump(2);
  EXPECT_EQ(a["heroState"], "Spinning");
  EXPECT_EQ(closed.boosts()["crateOffer"], "closed");
  EXPECT_GT(a["position"][2].get<double>(), 84) << "the crate stood at z 84";
  EXPECT_LT(a["stamina"].get<double>(), stamina) << "the stamina drains again";
  EXPECT_DOUBLE_EQ(a["maxHealth"].get<double>(), 100) << "nothing of the crate given";
  EXPECT_DOUBLE_EQ(closed.report["currencies"]["Skip It"].get<double>(), 20);
  EXPECT_TRUE(closed.Named("skip_it_claim").empty());
}

TEST(ArenaBoostsPlayTest, TheSecondEntryMeetsTheStartOfferAndTheCrateIsClaimedWithTickets) {
  BoostRun r;
  Play(r, 102);
  const auto& a = r.arena();
  EXPECT_EQ(r.report["playScene"], "Arena");
  EXPECT_EQ(r.Named("entered_arena").size(), 2u);
  EXPECT_EQ(r.Named("map_failed").size(), 1u) << "the first visit ended by exhaustion";
  std::vector<std::string> claims;
  for (const auto* e : r.Named("skip_it_claim")) claims.push_back(r.Param(*e, "placement"));
  EXPECT_EQ(claims, (std::vector<std::string>{"ArenaStartOfferTicketButton0_clicked", "ArenaBoostCrateClaimButton_clicked"}));
  EXPECT_EQ(r.Named("character_boost_offer_collected").size(), 2u);
  // The start offer's health raised the maximum by 20; the crate's 30 healed the hurt hero up to it.
  EXPECT_DOUBLE_EQ(a["maxHealth"].get<double>(), 120) << r.report.dump(2);
  EXPECT_DOUBLE_EQ(a["health"].get<double>(), 120);
  // The crate's 15 s of stamina on top of what the first visit had at the same place.
  EXPECT_GT(a["stamina"].get<double>(), 35);
  EXPECT_FALSE(a["paused"].get<bool>());
  EXPECT_EQ(a["heroState"], "Spinning");
  EXPECT_EQ(r.boosts()["crateOffer"], "closed");
  EXPECT_EQ(r.boosts()["startOffer"], "closed");
  EXPECT_EQ(r.boosts()["cratesLeft"], 0);
  EXPECT_DOUBLE_EQ(r.report["currencies"]["Skip It"].get<double>(), 15) << "2 for the start offer, 3 for the crate";
}

}  // namespace
