// The offers in the real game binary with the shipped remote defaults: a run of levels meets
// each upgrade offer at its level, claims are paid by an ad or by tickets, the start screen's
// damage aura is bought with tickets, and a kill inside a claim keeps all of it or none.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BundleOffersOff.h"
#include "GameRun.h"
#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"
#include "game/foundation/Keys.h"

namespace {

using engine::KeyedStore;
using testing_support::ChildOptions;
using testing_support::RunGameBinary;

constexpr int kKilled = 128 + SIGKILL;

class OffersPlay : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string folder = "data";
  std::string data() const { return dir.path().string() + "/" + folder; }
  std::string Script(const char* name) const { return std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/" + name; }
  // A store that starts at this level with these tickets.
  void Seed(int level, float tickets) {
    ASSERT_EQ(RunGameBinary({"--headless", "--frames", "2", "--data-dir", data()}).exitCode, 0);
    auto store = KeyedStore::Open(data());
    store->SaveInt(Keys::PLAYED_LEVEL_COUNT, level - 1);
    store->SaveFloat("skipItAmount", tickets);
  }
  testing_support::GameRun Play(const char* script, const char* seconds, const std::vector<std::string>& env = {},
                                const char* ads = "rewarded=ready,result=finished") {
    testing_support::ServeNoBundleOffers(data());  // the bundle pop-ups are the shop's tests'
    return RunGameBinary({"--headless", "--seconds", seconds, "--seed", "7", "--data-dir", data(), "--ads", ads,
                          "--input", Script(script)},
                         ChildOptions{env});
  }
  // The placements of an event, in order.
  std::vector<std::string> Placements(const char* event) {
    std::vector<std::string> out;
    for (const auto& e : engine::services::EventLog::ReadFile(data() + "/events.jsonl"))
      if (e.service == "publisher" && e.event == event)
        for (const auto& p : e.params)
          if (p.key == "placement") out.push_back(std::get<std::string>(p.value));
    return out;
  }
};

TEST_F(OffersPlay, ARunOfLevelsMeetsEveryUpgradeOfferAtItsLevel) {
  // Every pop-up the script refuses or claims must be on screen for its click, or the run stops.
  auto run = Play("offers_run.json", "100", {"TARNWICK_DEBUG_CONSOLE=1"});
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
  auto store = KeyedStore::Open(data());
  EXPECT_EQ(store->LoadInt(Keys::PLAYED_LEVEL_COUNT, 0), 7);  // level 8 on screen
  // Level 3: the swordman offer, paid with the three tickets of a new game.
  EXPECT_EQ(store->LoadInt("swordmanLevel", 0), 1);
  EXPECT_TRUE(store->LoadBool("isStickmanUpgradeOfferClaimedLevel3", false));
  EXPECT_EQ(Placements("skip_it_claim"), std::vector<std::string>{"StickmanUpgradeOfferClaimButton_clicked"});
  // Level 4: the bamboo offer, paid with an ad.
  EXPECT_EQ(store->LoadInt("bambooLevel", 0), 1);
  EXPECT_TRUE(store->LoadBool("isBambooOfferClaimedLevel4", false));
  EXPECT_EQ(Placements("rewarded_clicked"), std::vector<std::string>{"BambooUpgradeOfferClaimButton_clicked"});
  EXPECT_FLOAT_EQ(store->LoadFloat("skipItAmount", -1), 0);
  // Refused ones raise nothing (the road's swords store their own starting level).
  for (const char* key : {"gateCapacity", "blockLevel"}) EXPECT_EQ(store->LoadInt(key, 0), 0) << key;
  EXPECT_FALSE(store->LoadBool("isCollectableSwordOfferClaimedLevel5", false));
  EXPECT_FALSE(store->LoadBool("doubleSwordPurchased", false));
}

TEST_F(OffersPlay, TheDamageAuraIsBoughtOnTheStartPanelWithTickets) {
  Seed(7, 5);  // level 7: the block offer first, then the damage aura button on the start panel
  auto run = Play("offers_damage_aura_tickets.json", "5");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
  EXPECT_EQ(Placements("skip_it_claim"), std::vector<std::string>{"DamageAuraRewardedButton_clicked"});
  auto store = KeyedStore::Open(data());
  EXPECT_FLOAT_EQ(store->LoadFloat("skipItAmount", -1), 3);  // the aura's price is 2
  EXPECT_EQ(store->LoadInt("blockLevel", 0), 0);
}

// The claim of a level offer stores its claim and the level it buys in one commit: a kill at
// either save keeps neither, and a claim paid with tickets keeps the tickets too.
TEST_F(OffersPlay, AKillInsideAnUpgradeOfferClaimKeepsNoHalfOfIt) {
  struct Case {
    const char* killAfter;
    float tickets;
    const char* ads;
  };
  const Case cases[] = {{"bambooLevel", 5, "rewarded=none"},
                        {"isBambooOfferClaimedLevel4", 0, "rewarded=ready,result=finished"},
                        {"bambooLevel", 0, "rewarded=ready,result=finished"}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.killAfter) + " tickets " + std::to_string(c.tickets));
    folder = "data" + std::to_string(i++);
    Seed(4, c.tickets);
    auto run = Play("offers_bamboo_claim.json", "5", {std::string("TARNWICK_KILL_AFTER_SAVE=") + c.killAfter}, c.ads);
    ASSERT_EQ(run.exitCode, kKilled) << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
    auto store = KeyedStore::Open(data());
    EXPECT_FALSE(store->HasKey("bambooLevel"));
    EXPECT_FALSE(store->HasKey("isBambooOfferClaimedLevel4"));
    EXPECT_FLOAT_EQ(store->LoadFloat("skipItAmount", -1), c.tickets);
  }
}

}  // namespace
