// The real game binary plays the shop headless from scripts: the shop opened from the start
// panel, a ticket pack bought (credited once, its icons flying: the script clicks one, which
// stops the run when there is none), a purchase cancelled, the ads-off bundle bought (no ad
// afterwards, in this launch and the next), a character card bought (its outfit kept after a
// restart), and the landing level opening the shop by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "StoreFixture.h"
#include "engine/services/EventLog.h"
#include "engine/store/KeyedStore.h"

namespace {

class ShopPlayTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::string data() const { return dir.path().string() + "/data"; }

  // Runs the game on the script (none: an unscripted launch of `seconds`); the report.
  nlohmann::json Play(const std::string& script, double seconds, const std::string& flags = "") {
    const std::string report = (dir.path() / "report.json").string();
    std::string cmd = std::string(TARNWICK_BINARY) + " --headless --seed 7 --seconds " + std::to_string(seconds) +
                      " --data-dir " + data() + " --report " + report + " " + flags;
    if (!script.empty()) cmd += " --input " + std::string(TARNWICK_SOURCE_DIR) + "/tests/app/scripts/" + script;
    cmd += " >" + (dir.path() / "log.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::ifstream in(report);
    return nlohmann::json::parse(in, nullptr, false);
  }
  int Count(const char* service, const char* event, double after = -1) {
    int n = 0;
    for (const auto& e : engine::services::EventLog::ReadFile(data() + "/events.jsonl"))
      n += e.service == service && e.event == event && e.t > after;
    return n;
  }
  double FirstTime(const char* service, const char* event) {
    for (const auto& e : engine::services::EventLog::ReadFile(data() + "/events.jsonl"))
      if (e.service == service && e.event == event) return e.t;
    return -1;
  }
  static float Tickets(const nlohmann::json& r) { return r["currencies"]["Skip It"].get<float>(); }
};

TEST_F(ShopPlayTest, ATicketPackIsCreditedOnceWithItsIconsFlying) {
  const auto r = Play("shop_ticket_pack.json", 70);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["shop"]["open"], true);
  EXPECT_EQ(r["shop"]["tab"], "SkipIt");
  EXPECT_EQ(Tickets(r), 3 + 5) << "three to start with, five bought";
  EXPECT_EQ(Count("store", "purchase_result"), 1);
  EXPECT_EQ(Count("publisher", "shop_tapped"), 1);
}

TEST_F(ShopPlayTest, ACancelledPurchaseGrantsNothing) {
  const auto r = Play("shop_purchase_cancelled.json", 70, "--store result=cancelled");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(Tickets(r), 3);
  EXPECT_EQ(Count("store", "purchase"), 1);
  EXPECT_EQ(r["shop"]["taken"], nlohmann::json::array());
}

TEST_F(ShopPlayTest, TheAdsOffBundleEndsAdsInThisLaunchAndTheNext) {
  const auto r = Play("shop_no_ads_bundle.json", 120);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["shop"]["taken"], nlohmann::json::array({"Bundle9"}));
  const double bought = FirstTime("store", "purchase_result");
  ASSERT_GT(bought, 0);
  EXPECT_EQ(Count("ads", "interstitial_shown", bought), 0);
  EXPECT_EQ(Count("ads", "banner_shown", bought), 0);
  EXPECT_GE(Count("ads", "banner_hidden", bought - 5), 1) << "the banner went when the shop opened";
  // The next launch appends to the same log from t = 0: none of its lines may be an ad.
  const int interstitials = Count("ads", "interstitial_shown"), banners = Count("ads", "banner_shown");
  const auto next = Play("", 60);
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(Count("ads", "interstitial_shown"), interstitials);
  EXPECT_EQ(Count("ads", "banner_shown"), banners);
}

TEST_F(ShopPlayTest, ABoughtCharacterCardsOutfitIsKeptAfterARestart) {
  const auto r = Play("shop_character_card.json", 70);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(Count("store", "purchase_result"), 1);
  Play("", 5);
  auto store = engine::KeyedStore::Open(data());
  EXPECT_EQ(store->LoadInt("swordmanLevel", -1), 3) << "the first card's outfit, worn after the restart";
}

TEST_F(ShopPlayTest, TheLandingLevelOpensTheShopByItself) {
  const std::string config = (dir.path() / "landing.json").string();
  std::ofstream(config) << R"({"IAPConfig": {"runnerShopLandingLevel": 2}})";
  const auto r = Play("shop_landing_level.json", 64, "--remote-config " + config);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["shop"]["open"], true);
  EXPECT_EQ(Count("publisher", "shop_tapped"), 1);
}

}  // namespace
