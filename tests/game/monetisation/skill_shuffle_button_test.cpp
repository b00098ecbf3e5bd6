// The skill choice's re-roll: paid tickets (or a finished ad) compose a fresh general offer at
// the re-roll placement's price; a skipped ad changes nothing; once the consecutive ticket uses
// are spent the cover comes up, and the panel's reset (a chest, the hub) takes it away.
#include <algorithm>

#include "game/arena/ArenaPanelsFixture.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/ArenaRewardedButtons.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillPanelLayout.h"
#include "support/MonetisationHostFixture.h"

namespace {

using engine::services::AdNetwork;
using engine::services::RewardedAdResult;
using namespace SkillSystem;

// The smallest skill the manager can offer: it does nothing when executed and carries its own
// data, so a test can fill that in directly.
class Skill : public SkillScriptBase {
 public:
  SkillSoBase data;
  void Initialize() override {
    // The base works on skillSo, so it has to point at the data before the base is initialized.
    skillSo = &data;
    SkillScriptBase::Initialize();
  }
  void Execute() override {}
  const SkillSoBase* GetSkillSoBase() const override { return &data; }
};

class SkillShuffleButtonTest : public arena_panels_test::ArenaPanelsTest {
 protected:
  testing_support::TestMonetisationHost host;
  SkillShuffleRewardedButton* button = nullptr;
  SkillPanelView* panel = nullptr;
  SkillManager* manager = nullptr;

  void SetUp() override {
    ArenaPanelsTest::SetUp();
    // Set before the scene is installed, so the button already has them when it is built: a
    // re-roll costs 3 tickets, and two in a row are the limit.
    remote->skipItConfigArenaUpdate.value.arenaSkillReshuffleTicketCount = 3;
    remote->IAPConfig.value.skipItConsecutiveUseLimit = 2;
    Install([&](GamePart& scene) {
      // The order matters: the host and the managers come first, then the panel, and last the
      // buttons, which sit on the panel's re-roll.
      host.BindIn(world);
      host.playScene = PlaySceneType::Arena;
      world.CreateObject("AdManager")->AddComponent<AdIntegration::AdManager>();
      manager = world.CreateObject("SkillManager")->AddComponent<SkillManager>();
      scene.container.Bind(manager);
      BuildSkillPanel(scene);
      InstallArenaRewardedButtons(scene);
    });
    panel = container->TryResolve<SkillPanelView>();
    button = world.FindObjectOfType<SkillShuffleRewardedButton>(true);
    // Two skills with three upgrade levels each give the manager something to compose an offer
    // from.
    for (SkillType type : {SkillType::DaggerSkill, SkillType::BombSkill}) {
      auto* s = world.CreateObject("Skill", &manager->gameObject())->AddComponent<Skill>();
      s->data.skillType = type;
      s->data.skillCategory = SkillCategory::Skill;
      s->data.skillUpgradePropertyConfigs.resize(3);
      manager->allSkillScriptList.emplace_back(s);
    }
  }
  void TearDown() override {
    // An open choice pauses the game through the global time scale, which outlives the world and
    // would leave the next test standing still.
    engine::Time::SetTimeScale(1);
    ArenaPanelsTest::TearDown();
  }
  AdNetwork& network() { return world.Service<AdNetwork>(); }
  // A choice open and settled.
  void OpenChoice() {
    panel->OpenSkillChoosePanel(nullptr);
    StepPaused(1.5f);
  }
  void Press() { ASSERT_TRUE(engine::ui::ClickByName(world, SkillPanelNames::kShuffleButton)); }
  // Composing an offer pauses the battle once, so the pauses recorded in calls stand for the
  // offers.
  int Offers() { return static_cast<int>(std::count(calls.begin(), calls.end(), "PauseBattle")); }
};

TEST_F(SkillShuffleButtonTest, SitsOnTheChoicesReRollWithItsPlacementsPrice) {
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rwID, SkillPanelNames::kShuffleButton);
  EXPECT_EQ(button->currentRwSkipItPrice, 3);
  EXPECT_EQ(panel->skillSelectSkipItButton.get(), button);
}

TEST_F(SkillShuffleButtonTest, TicketsOrAFinishedAdRollAFreshChoiceAndASkippedAdDoesNot) {
  struct Case {
    std::optional<int> tickets;
    RewardedAdResult result;
    int offers;  // choices composed by the press (the panel pauses at each)
    std::optional<int> ticketsAfter;
  };
  // With 10 tickets the press pays 3 and leaves 7. An empty ticket count sends the press to the
  // ad, where the result decides whether there is a new offer.
  const Case cases[] = {{10, RewardedAdResult::Finished, 1, 7},
                        {std::nullopt, RewardedAdResult::Finished, 1, std::nullopt},
                        {std::nullopt, RewardedAdResult::Skipped, 0, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offers * 10 + static_cast<int>(c.result));
    OpenChoice();
    // Opening the choice has itself recorded a pause, so the list is cleared to count the press
    // alone.
    calls.clear();
    host.tickets = c.tickets;
    network().SetRewardedResult(c.result);
    Press();
    // Waits out the length of the ad plus half a second; the ticket case uses the same wait.
    StepPaused(network().settings().adSeconds + 0.5f);
    EXPECT_EQ(Offers(), c.offers);
    EXPECT_EQ(host.tickets, c.ticketsAfter);
    EXPECT_TRUE(panel->IsChoiceOpen());
    panel->ClosePanel();
  }
}

TEST_F(SkillShuffleButtonTest, TheCoverComesUpAtTheTicketLimitAndThePanelsResetTakesItAway) {
  host.tickets = 20;
  OpenChoice();
  Press();
  StepPaused(0.1f);
  EXPECT_FALSE(panel->skipItCoverButton->activeSelf());
  // Lets the fresh choice settle before the button is pressed again.
  StepPaused(1.5f);
  Press();
  StepPaused(0.1f);
  EXPECT_TRUE(panel->skipItCoverButton->activeSelf()) << "two ticket uses in a row";
  // Two re-rolls at 3 each: 20 - 6 = 14.
  EXPECT_EQ(host.tickets, 14);
  panel->ClosePanel();
  OpenChoice();
  EXPECT_TRUE(panel->skipItCoverButton->activeSelf()) << "not reloaded by showing the choice again";
  // The reset takes away the cover and also clears the count behind it, so the button is ready for
  // ticket uses again.
  panel->ResetSkillSelectSkipIt();
  EXPECT_FALSE(panel->skipItCoverButton->activeSelf());
  EXPECT_FALSE(button->IsReachedConsecutiveLimit());
}

}  // namespace
