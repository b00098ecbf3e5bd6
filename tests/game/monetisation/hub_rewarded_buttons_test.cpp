// The hub's two reward buttons as the offers' installer lays them over the panels' rows: a
// ticket use or a finished ad gives one free step of that row, a skipped ad nothing, and each
// sword row reports under its own placement.
#include "game/monetisation/HubRewardedButtons.h"

#include "game/hub/HubPanelsFixture.h"
#include "game/monetisation/AdManager.h"
#include "support/MonetisationHostFixture.h"

namespace {

using engine::services::AdNetwork;
using engine::services::RewardedAdResult;
using hub_panels_test::HubPanelsTest;

class HubRewardedButtonsTest : public HubPanelsTest {
 protected:
  testing_support::TestMonetisationHost host;
  void SetUp() override {
    HubPanelsTest::SetUp();
    SaveManager::SaveValue<bool>("isBlackSmithPanelAutoScrolledOnce", true);
    Install(BlackSmithContent::Shipped(), [&](GamePart& scene) {
      host.BindIn(world);
      host.playScene = PlaySceneType::Hub;
      world.CreateObject("AdManager")->AddComponent<AdIntegration::AdManager>();  // as the monetisation installs it
      InstallHubRewardedButtons(scene, nullptr);
    });
    SetCoins(0);
  }
  template <class B>
  B* Rewarded(const char* name) {
    for (B* b : world.FindObjectsOfType<B>(true))
      if (b->gameObject().name() == name) return b;
    ADD_FAILURE() << "no reward button " << name;
    return nullptr;
  }
  AdNetwork& network() { return world.Service<AdNetwork>(); }
};

TEST_F(HubRewardedButtonsTest, TicketsPayForOneFreeHeroLevelAndASkippedAdForNothing) {
  Open(Hero());
  auto* rw = Rewarded<HubCharacterUpgradeRwButton>("ARENA_DAMAGE_RewardedUpgradeButton");
  ASSERT_NE(rw, nullptr);
  EXPECT_TRUE(Shown(&rw->gameObject())) << "shown while the coins are short";
  host.tickets = std::nullopt;  // no tickets: the press asks for an ad
  network().SetRewardedResult(RewardedAdResult::Skipped);
  rw->OnButtonClick();
  Step();
  EXPECT_EQ(Line(HubUpgradeIds::ARENA_DAMAGE).currentHubUpgLevelIndex, 0);

  host.tickets = 5;
  rw->OnButtonClick();
  Step();
  EXPECT_EQ(Line(HubUpgradeIds::ARENA_DAMAGE).currentHubUpgLevelIndex, 1);
  EXPECT_EQ(host.tickets, 5 - rw->currentRwSkipItPrice);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Hero()->damagePrevStatText->text(), "12");
}

TEST_F(HubRewardedButtonsTest, AFinishedAdUpgradesTheSwordRowUnderTheSwordsOwnPlacement) {
  Open(Smith());
  auto* rw = Rewarded<ArenaSwordUpgRwButton>("WoodenSword_RewardedUpgradeButton");
  ASSERT_NE(rw, nullptr);
  EXPECT_EQ(rw->rwID, "Wooden Sword_arena_sword_upg_rewarded");
  host.tickets = std::nullopt;
  network().SetRewardedResult(RewardedAdResult::Finished);
  rw->OnButtonClick();
  Step();
  EXPECT_EQ(Row("Wooden Sword")->arenaSwordData->SavedUpgIndex(), 1);
  bool reported = false;
  for (const auto& e : engine::services::EventLog::Default().Events("publisher", "rewarded_clicked"))
    for (const auto& p : e.params)
      if (auto* v = std::get_if<std::string>(&p.value); v && *v == "Wooden Sword_arena_sword_upg_rewarded_clicked")
        reported = true;
  EXPECT_TRUE(reported);
}

}  // namespace
