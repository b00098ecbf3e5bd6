// The real boot on a stepped world: start scene, loading screen, game scene, first level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameSessionFixture.h"
#include "engine/services/EventLog.h"
#include "engine/ui/CanvasQueries.h"
#include "game/Game.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/flow/UIManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/ui/PanelViews.h"

namespace {
using Managers::GameManager;
using Managers::GameState;
using Managers::LevelManager;
using Managers::UIManager;
using Managers::UIState;

class GameFlowTest : public testing_support::GameSessionTest {
 protected:
  // Counts by event name alone, whichever service logged it, over everything in the shared log.
  static int EventCount(const std::string& name) {
    int n = 0;
    for (auto& e : engine::services::EventLog::Default().Events()) n += e.event == name ? 1 : 0;
    return n;
  }
};

TEST_F(GameFlowTest, FreshInstallReachesTheFirstLevelReadyToPlay) {
  Launch();
  EXPECT_EQ(GameManager::I()->State, GameState::Playing);
  EXPECT_EQ(UIManager::I()->currentState, UIState::Init);
  EXPECT_EQ(LevelManager::I()->levelCounter, 0);
  // One level load reports two currencies, dollar and diamond.
  EXPECT_EQ(EventCount("level_currency_data"), 2);
  // The tier depends on the machine running the test, so only the sum is fixed: exactly one of the
  // three events is sent.
  int tiers = EventCount("quality_setting_low_ram") + EventCount("quality_setting_high") +
              EventCount("quality_setting_low_cpu");
  EXPECT_EQ(tiers, 1);
  auto* views = ViewManager::I();
  EXPECT_TRUE(views->GetView<StartPanelView>()->gameObject().activeInHierarchy());
  EXPECT_FALSE(views->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  // The counter starts at 0 and the text shows it plus one.
  EXPECT_EQ(UIManager::I()->levelNumberText->text(), "Level 1");
  nlohmann::json report;
  session->FillReport(report);
  EXPECT_EQ(report["gameState"], "Playing");
  EXPECT_EQ(report["uiState"], "Init");
  EXPECT_EQ(report["playScene"], "Runner");
  EXPECT_EQ(report["levelCounter"], 0);
  EXPECT_TRUE(report["currencies"].is_object());
}

// The second LevelCompleted must be ignored, or the counter would reach 2 and the player would
// skip a level.
TEST_F(GameFlowTest, CompletingALevelAdvancesOnceAndSurvivesARestart) {
  Launch();
  GameManager::I()->LevelCompleted();
  GameManager::I()->LevelCompleted();  // a second end call while Finished changes nothing
  EXPECT_EQ(LevelManager::I()->levelCounter, 1);
  EXPECT_EQ(UIManager::I()->currentState, UIState::Won);
  EXPECT_TRUE(ViewManager::I()->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  CurrencySystem::CurrencyManager::I()->IncreaseMoney(25, true);
  // Read back after the increase because an income boost may add to the 25; what matters is that
  // the same amount returns after the restart.
  float dollars = CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount();
  Close();
  Launch();
  EXPECT_EQ(LevelManager::I()->levelCounter, 1);
  EXPECT_EQ(CurrencySystem::CurrencyManager::I()->GetCurrentDollarAmount(), dollars);
  EXPECT_EQ(UIManager::I()->levelNumberText->text(), "Level 2");
}

TEST_F(GameFlowTest, RefusingTheWinPanelsMultiplierSetsUpTheNextRunnerLevel) {
  Launch();
  GameManager::I()->LevelCompleted();
  world->Step(1.0f / 60);
  ASSERT_TRUE(ViewManager::I()->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  // The button appears only after both bars have run, so a click attempted earlier would find
  // nothing and fail the assertion.
  StepSeconds(5.6f);  // the skin fill bar, then the multiplier bar until its no-thanks button shows
  ASSERT_TRUE(engine::ui::ClickByName(*world, "NoThanksButton"));
  world->Step(1.0f / 60);
  EXPECT_EQ(GameManager::I()->State, GameState::Playing);
  EXPECT_EQ(LevelManager::I()->levelCounter, 1);
  // Level 2 after a completed level opens the merge panel on the start screen.
  EXPECT_EQ(UIManager::I()->currentState, UIState::MergePanelView);
  // Two level loads, at launch and after the refusal, with two currency events each.
  EXPECT_EQ(EventCount("level_currency_data"), 4);
}

}  // namespace

#include "game/merge/MergeViews.h"
#include "game/monetisation/MonetisationViews.h"
#include "game/ui/HubCanvasPointerView.h"

namespace {

// Looks at the view's own active flag, not at its parents', since that is what the state table
// switches. A view that cannot be found counts as hidden.
template <class V>
bool Shown() {
  auto* v = ViewManager::I()->GetView<V>();
  return v && v->gameObject().activeSelf();
}

TEST_F(GameFlowTest, EveryInterfaceStateShowsItsViewsAndHidesTheOthers) {
  Launch();
  // The rows run in order on one session and build on each other. HubView leaves the merge panel
  // as it was, so its row expects the panel only because MergePanelView comes just before; moving
  // either row changes the result.
  struct Case {
    UIState state;
    bool start, game, win, lost, merge, hub;
  } cases[] = {
      {UIState::Playing, false, true, false, false, false, false},
      {UIState::LevelEnd, false, true, false, false, false, false},
      {UIState::Won, false, false, true, false, false, false},
      {UIState::Lost, false, false, false, true, false, false},
      {UIState::Init, true, true, false, false, false, false},
      {UIState::MergePanelView, false, false, false, false, true, false},
      {UIState::HubView, false, false, false, false, true, true},  // neither list names the merge panel
  };
  for (auto& c : cases) {
    UIManager::I()->SetState(c.state);
    // Names the state in a failure message, as the rows share the same six checks.
    const char* name = Managers::UIStateName(c.state);
    EXPECT_EQ(Shown<StartPanelView>(), c.start) << name;
    EXPECT_EQ(Shown<GamePanelView>(), c.game) << name;
    EXPECT_EQ(Shown<WinPanelView>(), c.win) << name;
    EXPECT_EQ(Shown<LostPanelView>(), c.lost) << name;
    EXPECT_EQ(Shown<MergePanelView>(), c.merge) << name;
    EXPECT_EQ(Shown<HubCanvasPointerView>(), c.hub) << name;
  }
  // The same state again runs the table again and becomes the previous state.
  UIManager::I()->SetState(UIState::HubView);
  // The previous state is overwritten even when nothing changes, so going back from a repeated
  // HubView stays in HubView, and the state before it can no longer be reached this way.
  EXPECT_EQ(UIManager::I()->previousState, UIState::HubView);
  UIManager::I()->BackToPrevState();
  EXPECT_EQ(UIManager::I()->currentState, UIState::HubView);
}

TEST_F(GameFlowTest, DamageAndScoreTextsAndTheNoAdsButton) {
  Launch();
  UIManager::I()->SetTotalDamage(1234);
  EXPECT_EQ(UIManager::I()->totalDamageText->text(), "Damage:    1234");
  UIManager::I()->SetHighScoreText(7);
  EXPECT_EQ(UIManager::I()->highScoreText->text(), "Best:    7");
  // The purchase has to be saved first, because SetNoAdsButton takes its decision from the saved
  // value.
  SaveManager::SaveValue(Keys::NO_ADS_PURCHASED, true);
  UIManager::I()->SetNoAdsButton();
  EXPECT_FALSE(UIManager::I()->noAdsButton->gameObject().activeSelf());
  // Hiding the button also settles where the settings button sits, so its position is checked
  // along with the visibility.
  EXPECT_EQ(UIManager::I()->settingsButton->anchoredPosition().y, -350.0f);
}

}  // namespace
