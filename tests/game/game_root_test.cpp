// The game scene as the composition root assembles it, on the real boot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "GameSessionFixture.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/CanvasQueries.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/PlaySceneCycleController.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/ViewManager.h"
#include "game/hub/HubManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/runner/levelend/EndPanelViews.h"

namespace {

using Managers::GameManager;
using Managers::LevelManager;
using Managers::UIManager;
using Managers::UIState;

class GameRootTest : public testing_support::GameSessionTest {
 protected:
  engine::di::Container& SceneContainer() {
    auto* context = world->FindObjectOfType<engine::di::SceneContext>();
    EXPECT_TRUE(context);
    EXPECT_EQ(context->gameObject().scene(), &world->activeScene());
    return context->container();
  }
  // The lost panel's retry button: the game scene is built again.
  void Reload() {
    GameManager::I()->LevelFailed();
    Step();  // the panel's buttons take clicks from their first frame on
    engine::Handle<ViewManager> before(ViewManager::I());
    ASSERT_TRUE(engine::ui::ClickByName(*world, "RetryButton"));
    for (int i = 0; i < 10 && before; ++i) Step();
    ASSERT_FALSE(before) << "the game scene was not reloaded";
    world->Run(3, 1.0f / 60);
  }
  template <class T>
  void ExpectOneInTheGameScene(const char* name) {
    std::vector<T*> found = world->FindObjectsOfType<T>(true);
    ASSERT_EQ(found.size(), 1u) << name;
    EXPECT_EQ(found[0]->gameObject().scene(), &world->activeScene()) << name;
    EXPECT_EQ(T::I(), found[0]) << name;
  }
};

TEST_F(GameRootTest, ReloadingTwiceKeepsOneOfEachSceneManagerAndPlaysOn) {
  Launch();
  GameManager* gm = GameManager::I();
  LevelManager* lm = LevelManager::I();
  RemoteConfigData* remote = RemoteConfigData::I();
  AdIntegration::AdManager* ads = AdIntegration::AdManager::I();
  for (int reload = 1; reload <= 2; ++reload) {
    SCOPED_TRACE(reload);
    Reload();
    ExpectOneInTheGameScene<ViewManager>("ViewManager");
    ExpectOneInTheGameScene<UIManager>("UIManager");
    ExpectOneInTheGameScene<StatisticsManager>("StatisticsManager");
    ExpectOneInTheGameScene<CurrencySystem::CurrencyManager>("CurrencyManager");
    ExpectOneInTheGameScene<MergeSystemUIManager>("MergeSystemUIManager");
    ExpectOneInTheGameScene<ShopManager>("ShopManager");
    ExpectOneInTheGameScene<TarnwickIAPManager>("TarnwickIAPManager");
    ExpectOneInTheGameScene<OfferManager>("OfferManager");
    // What survives a reload is only the managers marked to, each on its own object, and
    // the instances that survived stay in charge.
    const std::set<std::string> survivors = {"GameManager", "LevelManagerSOMode", "LevelManagerSceneMode",
                                             "SaveManager", "RemoteConfigData",   "AdManager"};
    for (const auto& root : world->persistentScene().roots())
      EXPECT_TRUE(survivors.count(root->name())) << root->name() << " survived a reload";
    EXPECT_EQ(GameManager::I(), gm);
    EXPECT_EQ(LevelManager::I(), lm);
    EXPECT_EQ(RemoteConfigData::I(), remote);
    EXPECT_EQ(AdIntegration::AdManager::I(), ads);
    EXPECT_TRUE(ViewManager::I()->GetView<LostPanelView>() != nullptr);
    EXPECT_EQ(UIManager::I()->currentState, UIState::Init);
  }

  // The statistics hear the live scene's bus.
  StatisticsManager* stats = StatisticsManager::I();
  int hubEntries = stats->enteredHubCount;
  SceneContainer().Resolve<engine::di::SignalBus>()->Fire(sword::events::EnteredHubEvent{});
  EXPECT_EQ(stats->enteredHubCount, hubEntries + 1);

  // And the level plays on to the next one through the live interface.
  GameManager::I()->LevelCompleted();
  Step();
  EXPECT_EQ(UIManager::I()->currentState, UIState::Won);
  ASSERT_TRUE(ViewManager::I()->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  StepSeconds(5.6f);  // the skin fill bar, then the multiplier bar until its no-thanks button shows
  ASSERT_TRUE(engine::ui::ClickByName(*world, "NoThanksButton"));
  Step();
  EXPECT_EQ(GameManager::I()->State, Managers::GameState::Playing);
  EXPECT_EQ(LevelManager::I()->levelCounter, 1);
  Close();  // teardown with the survivors of two reloads
}

TEST_F(GameRootTest, SecondBatchBlocksAreReadAfterTheSecondBatchIsFetched) {
  ServeRemoteConfig(
      {{"arenaGeneralConfig", {{"subsequentRunnerPlayCountForRunnerCycle", 3}, {"runnerCycleLimit", 7}}},
       {"IAPConfig", {{"bundleStarterPackOfferThreshold", 9}}}});
  Launch();
  auto* cycle = SceneContainer().Resolve<PlaySceneCycleController>();
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->runnerCycleTriggerCount, 3);
  EXPECT_EQ(cycle->runnerCycleLimit, 7);
  // Bundle2 is the starter pack; the other thresholds take the block's construction values.
  auto& triggers = TarnwickIAPManager::I()->offerPopupTriggerConfig;
  ASSERT_GE(triggers.size(), 2u);
  EXPECT_EQ(triggers[1].iapItemType, IAPItemType::Bundle2);
  EXPECT_EQ(triggers[1].count, 9);
}

TEST_F(GameRootTest, AWinTheCycleSendsToTheHubLeavesTheWinPanel) {
  Launch();
  // The first portal has been opened: a won runner level goes where the play-scene cycle says,
  // and a first runner level after it goes to the hub.
  SaveManager::SaveValue(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  GameManager::I()->LevelCompleted();
  Step();
  ASSERT_TRUE(ViewManager::I()->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  StepSeconds(5.6f);  // the skin fill bar, then the multiplier bar until its no-thanks button shows
  ASSERT_TRUE(engine::ui::ClickByName(*world, "NoThanksButton"));
  Step();
  EXPECT_EQ(UIManager::I()->currentState, UIState::HubView);
  EXPECT_FALSE(ViewManager::I()->GetView<WinPanelView>()->gameObject().activeInHierarchy());
  StepSeconds(1.5f);  // the fade to black and back
  EXPECT_EQ(GameManager::I()->GetPlaySceneType(), PlaySceneType::Hub);
}

}  // namespace
