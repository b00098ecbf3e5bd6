// The tour in the real game scene: each step's wait, its sequence of cameras, captions and stick
// locks with their times, and what it saves.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/ArenaCharacterMovementController.h"
#include "game/arena/ArenaPanels.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubCharacterUpgPanelView.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/flow/GameManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/ShopViews.h"
#include "game/onboarding/OnboardingManager.h"
#include "game/arena/ArenaVisitFixture.h"

namespace {

const char* const kTour[] = {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea",
                             "ShowHeroUpgradeArea",   "ShowRestOfTheHubState",   "ShowSecondArenaState"};

class OnboardingTest : public arena_visit::ArenaVisitTest {
 protected:
  OnboardingManager* om = nullptr;

  // A launch with the first `saved` steps of the tour saved, in the hub or (a new player) in the runner.
  void Open(int saved, bool inHub = true) {
    Seed([saved, inHub](engine::KeyedStore& s) {
      if (inHub) s.SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
      for (int i = 0; i < saved; ++i) s.SaveInt(std::string("OnboardingManager_") + kTour[i], 1);
    });
    Launch();
    hub = world->FindObjectOfType<HubManager>(true);
    arena = world->FindObjectOfType<ArenaController>(true);
    om = world->FindObjectOfType<OnboardingManager>(true);
    ASSERT_TRUE(hub && arena && om);
    hero = arena->arenaCharacterController.get();
    StepSeconds(1.5f);
  }
  std::string Current() const { return om->CurrentStep()->Name(); }
  bool Saved(const char* step) const {
    return SaveManager::LoadValue<int>(std::string("OnboardingManager_") + step, 0) == 1;
  }
  std::string Camera() const {
    auto* live = hub->camTransitionHandler->currentVirtualCam.get();
    return live ? live->gameObject().name() : "";
  }
  // The caption while faded in, else empty.
  std::string Caption() const {
    auto* group = om->onboardingTextParent->GetComponent<engine::ui::CanvasGroup>();
    return group->alpha() > 0.5f ? om->onboardingText->text() : "";
  }
  // Presses the arena stick and pushes it from its centre by (x, y) of its radius.
  void PushArenaStick(float x, float y) {
    auto& events = world->Service<engine::ui::EventSystem>();
    const engine::Vec2 at = engine::Screen::FromNormalizedTopLeft({0.5f, 0.6f});
    events.PointerDown(at);
    Step();
    events.PointerMove(at + engine::Vec2(150 * x, 150 * y) * (engine::Screen::height() / 1920.0f));
    Step();
  }
  void ReleaseArenaStick() {
    world->Service<engine::ui::EventSystem>().PointerUp(engine::Screen::FromNormalizedTopLeft({0.5f, 0.6f}));
    Step();
  }
  CurrencySystem::CurrencyManager& Currencies() { return *hub->currencyManager; }
  engine::ui::Joystick& HubStick() { return *hub->hubJoystick; }
};

// The hint waits for the first arena visit, shows there, goes with the start tap, and the first
// move of the stick saves the step.
TEST_F(OnboardingTest, TheFirstArenaVisitShowsTheStickHintUntilTheStickMoves) {
  Open(0, false);
  ArenaEndlessJoystickSymbolView* hint = om->arenaEndlessJoystickSymbolView.get();
  ASSERT_TRUE(hint);
  StepSeconds(2);
  EXPECT_EQ(Current(), "EnteredArenaFirstTime") << "a new player in the runner";
  EXPECT_FALSE(hint->gameObject().activeSelf());
  EnterArena();
  EXPECT_TRUE(hint->gameObject().activeSelf());
  StartBattlePanelView::OnStartBattleButtonClicked.Invoke();
  EXPECT_FALSE(hint->gameObject().activeSelf()) << "the start tap hides it";
  arena->StartBattle();
  StepSeconds(1);
  EXPECT_FALSE(Saved("EnteredArenaFirstTime")) << "the stick has not moved";
  PushArenaStick(0, 1);
  EXPECT_TRUE(Saved("EnteredArenaFirstTime"));
  Step();
  EXPECT_EQ(Current(), "FirstEnemiesKilledState") << "on the next frame";
}

TEST_F(OnboardingTest, ALaterArenaVisitPassesTheHintWithoutSavingIt) {
  Open(0);
  StatisticsManager::I()->enteredArenaCount = 1;
  EnterArena();
  EXPECT_EQ(Current(), "FirstEnemiesKilledState");
  EXPECT_FALSE(Saved("EnteredArenaFirstTime"));
  EXPECT_FALSE(om->arenaEndlessJoystickSymbolView->gameObject().activeSelf());
}

// Only frames with the stick away from where it stood count; 2 s of them bring the boss text and
// the camera move together, then the sequence runs on its own clock and saves itself.
TEST_F(OnboardingTest, TwoSecondsOfStickBringTheBossPreviewWhoseSequenceSavesItself) {
  Open(1);
  EnterArena();
  StartBattle();
  ASSERT_EQ(Current(), "FirstEnemiesKilledState");
  StepSeconds(4);
  EXPECT_EQ(Caption(), "") << "no stick, no tour";
  PushArenaStick(0, 1);
  StepSeconds(1.8f);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Camera(), "ArenaCharacterFollowCam");
  for (int i = 0; i < 30 && Camera() != "OnboardingForestArenaBossCam"; ++i) Step();
  ASSERT_EQ(Camera(), "OnboardingForestArenaBossCam");
  EXPECT_EQ(om->onboardingText->text(), "MOVE FORWARD TO DEFEAT THE BOSS") << "the same frame";
  EXPECT_TRUE(hero->isTireless);
  EXPECT_FALSE(arena->panels->arenaJoystickPanelView->gameObject().activeSelf());
  EXPECT_FALSE(om->arenaJoystick->enabled());
  EXPECT_EQ(om->arenaJoystick->Direction(), engine::Vec2(0)) << "the stick let go";
  // The view looks at the boss of this battlefield.
  auto* bossCam = hub->camTransitionHandler->GetVirtualCameraById("OnboardingForestArenaBossCam");
  EXPECT_EQ(bossCam->lookAt.get(), &world->FindObjectOfType<ArenaEnemyController>()->GetBoss()->gameObject());
  ReleaseArenaStick();

  StepSeconds(3.9f);
  EXPECT_EQ(Camera(), "OnboardingForestArenaBossCam");
  StepSeconds(0.2f);
  EXPECT_EQ(Camera(), "ArenaCharacterFollowCam");
  StepSeconds(2);
  EXPECT_FALSE(hero->isTireless);
  EXPECT_TRUE(om->arenaJoystick->enabled());
  EXPECT_TRUE(arena->panels->arenaJoystickPanelView->gameObject().activeSelf());
  EXPECT_EQ(Caption(), "");
  StepSeconds(2);
  EXPECT_EQ(Caption(), "KILL ENEMIES TO COLLECT LOOT");
  StepSeconds(2.8f);
  EXPECT_FALSE(Saved("FirstEnemiesKilledState"));
  StepSeconds(0.3f);
  EXPECT_TRUE(Saved("FirstEnemiesKilledState"));
  EXPECT_EQ(Current(), "ShowHubSellArea");
}

// The sell area waits for loot held in the hub; leaving mid-sequence freezes it with the text
// hidden, and it runs on at the next hub visit. Then the hero area waits for a sale of the loot,
// not for other currencies.
TEST_F(OnboardingTest, TheSellAreaWaitsForLootInTheHubAndTheHeroAreaForItsSale) {
  Open(2);
  EnterArena();  // the arena's pieces have woken, as after the first visit
  hub->PassToHub();
  StepSeconds(1.2f);
  ASSERT_EQ(Current(), "ShowHubSellArea");
  StepSeconds(3);
  EXPECT_EQ(Camera(), "HubCam") << "no loot held";
  Currencies().IncreaseSpoilsOfWar(40);
  StepSeconds(1.45f);
  EXPECT_EQ(Camera(), "HubCam");
  EXPECT_FALSE(HubStick().enabled()) << "locked while the sequence waits";
  StepSeconds(0.1f);
  EXPECT_EQ(Camera(), "OnboardingSellAreaCam");
  EXPECT_TRUE(om->spoilsOfWarSellAreaArrow->activeInHierarchy()) << "shown again after the loot hid it";
  StepSeconds(0.5f);
  EXPECT_EQ(Caption(), "You can sell your loot here!");

  hub->PassToRunner();
  StepSeconds(1.5f);
  EXPECT_EQ(Caption(), "") << "away from the hub";
  StepSeconds(5);
  EXPECT_FALSE(Saved("ShowHubSellArea")) << "frozen";
  hub->PassToHub();
  StepSeconds(1.2f);
  EXPECT_FALSE(Saved("ShowHubSellArea"));
  StepSeconds(2);
  EXPECT_TRUE(Saved("ShowHubSellArea"));
  EXPECT_TRUE(HubStick().enabled());
  EXPECT_FALSE(arena->panels->arenaJoystickPanelView->gameObject().activeSelf())
      << "the arena's stick panel, over the hub canvas, would take the hub stick's touches";
  Step();
  ASSERT_EQ(Current(), "ShowHeroUpgradeArea");

  Currencies().IncreaseCoin(10);
  StepSeconds(3);
  EXPECT_EQ(Camera(), "HubCam") << "coins are not the loot";
  Currencies().DecreaseSpoilsOfWar(40);
  StepSeconds(0.95f);
  EXPECT_EQ(Camera(), "HubCam");
  StepSeconds(0.1f);
  EXPECT_EQ(Camera(), "OnboardingHeroUpgradeAreaCam");
  StepSeconds(0.5f);
  EXPECT_EQ(Caption(), "You can upgrade your Hero!");
  StepSeconds(1);
  EXPECT_EQ(Camera(), "HubCam");
  StepSeconds(1.5f);
  EXPECT_TRUE(Saved("ShowHeroUpgradeArea"));
}

// The rest of the hub waits for good until the hero panel has been open and closed; then 0.1 s
// of closed panel and 0.5 s bring the blacksmith, each view 3 s, with the hub stick away and the
// hub panels kept shut.
TEST_F(OnboardingTest, TheRestOfTheHubFollowsTheHeroPanelsClosing) {
  Open(4);
  ASSERT_EQ(Current(), "ShowRestOfTheHubState");
  StepSeconds(10);
  EXPECT_EQ(Caption(), "");
  HubCharacterUpgPanelView* panel = om->hubCharacterUpgPanelView.get();
  panel->Show();
  StepSeconds(1);
  EXPECT_EQ(Caption(), "") << "open";
  panel->Hide();
  StepSeconds(0.55f);
  EXPECT_EQ(Camera(), "HubCam");
  StepSeconds(0.1f);
  EXPECT_EQ(Camera(), "OnboardingSwordAreaCam");
  StepSeconds(0.5f);
  EXPECT_EQ(Caption(), "You can buy new swords here!");
  EXPECT_FALSE(HubStick().gameObject().activeSelf());
  om->BlackSmithPanelView->Show();
  Step();
  EXPECT_FALSE(om->BlackSmithPanelView->gameObject().activeSelf()) << "kept shut";
  struct View {
    const char* camera;
    const char* caption;
  };
  for (View v : {View{"OnboardingMountaintGateCam", "You can fight the bosses in arenas!"},
                 View{"OnboardingRunwayGateCam", "You can go back to runway here!"}}) {
    StepSeconds(3);
    EXPECT_EQ(Camera(), v.camera);
    EXPECT_EQ(Caption(), v.caption);
  }
  EXPECT_FALSE(Saved("ShowRestOfTheHubState"));
  StepSeconds(2.6f);
  EXPECT_TRUE(Saved("ShowRestOfTheHubState"));
  EXPECT_EQ(Camera(), "HubCam");
  EXPECT_TRUE(HubStick().gameObject().activeSelf());
  EXPECT_TRUE(HubStick().enabled());
}

// The last view needs only the forest gate open and nothing over it: the runner will do.
TEST_F(OnboardingTest, TheForestArenaIsShownOnceItsGateOpensWithNoShopOrOfferOver) {
  Open(5, false);
  ASSERT_EQ(Current(), "ShowSecondArenaState");
  StepSeconds(3);
  EXPECT_EQ(Caption(), "") << "the gate is shut";
  om->forestArenaGate->SetGateState(GateState::Activated);
  ShopManager::I()->OpenShopPanel();
  StepSeconds(3);
  EXPECT_EQ(Caption(), "") << "the shop is open";
  ShopManager::I()->HideShopContainer();
  if (auto* panel = ShopManager::I()->shopPanelView.get()) panel->Hide();
  StepSeconds(1.05f);
  EXPECT_EQ(Camera(), "OnboardingForestArenaCam");
  StepSeconds(0.5f);
  EXPECT_EQ(Caption(), "FOREST ARENA IS UNLOCKED!");
  EXPECT_TRUE(Managers::GameManager::I()->IsOnPlayScene(PlaySceneType::Runner));
  StepSeconds(1.5f);
  EXPECT_EQ(Camera(), "HubCam");
  StepSeconds(2);
  EXPECT_TRUE(Saved("ShowSecondArenaState"));
  Step();
  EXPECT_EQ(Current(), "LastState");
}

}  // namespace
