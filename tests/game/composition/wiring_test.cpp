// The game scene's wiring: every manager is made by its folder's installer, once, before the
// first frame, and found by its accessor; the events that replaced the installers' function
// slots fire in the order passing to the next level needs; the interfaces the lower folders
// read from the higher ones are bound and answer for the live objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/CurrencySaveManager.h"
#include "game/flow/DeviceTypeChecker.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RateUsManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"
#include "game/foundation/ViewManager.h"
#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/merge/MergedSwordGenerator.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/InterstitialHandler.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/ShopManager.h"
#include "game/monetisation/TarnwickIAPManager.h"
#include "game/monetisation/TotalRevenueSaveHandler.h"
#include "game/monetisation/WinPanelRewardedButtons.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/levelend/EndPanelViews.h"
#include "game/runner/levelend/HighScoreManager.h"
#include "game/runner/levelend/SwordFillBarClaimOffer.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/progression/AuraController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/SwordProgressBar.h"
#include "game/runner/progression/UpgradeManager.h"
#include "support/GameSessionFixture.h"

namespace {

using Managers::GameManager;

// The helper below is a template so that one set of checks serves any type with a static I()
// accessor. The tests call Launch() themselves, and world is read only after it.
class WiringTest : public testing_support::GameSessionTest {
 protected:
  // One live instance in the scene, and the accessor finds that one.
  template <class T>
  void ExpectOneFound(const char* name) {
    // The argument true takes in inactive objects as well, so a second copy that is merely
    // switched off still breaks the count.
    std::vector<T*> all = world->FindObjectsOfType<T>(true);
    // ASSERT stops here on a wrong count, because front() on an empty vector is undefined. It
    // leaves this helper only: the calling test goes on to the next type, so one run can report
    // several broken managers by name.
    ASSERT_EQ(all.size(), 1u) << name;
    EXPECT_EQ(T::I(), all.front()) << name;
    // An object with "(Singleton)" in its name fails here even when it is the sole instance and
    // the accessor returns it.
    EXPECT_EQ(all.front()->gameObject().name().find("(Singleton)"), std::string::npos) << name;
  }
};

TEST_F(WiringTest, EveryManagerIsMadeOnceByAnInstallerBeforeTheFirstFrame) {
  Launch();
  ExpectOneFound<RemoteConfigData>("RemoteConfigData");
  ExpectOneFound<SaveManager>("SaveManager");
  ExpectOneFound<Tracker>("Tracker");
  ExpectOneFound<StatisticsManager>("StatisticsManager");
  ExpectOneFound<ViewManager>("ViewManager");
  ExpectOneFound<CurrencySystem::CurrencyManager>("CurrencyManager");
  ExpectOneFound<CurrencySystem::CurrencySaveManager>("CurrencySaveManager");
  ExpectOneFound<DeviceTypeChecker>("DeviceTypeChecker");
  ExpectOneFound<RateUsManager>("RateUsManager");
  ExpectOneFound<Managers::UIManager>("UIManager");
  ExpectOneFound<GameManager>("GameManager");
  ExpectOneFound<LevelGenerator>("LevelGenerator");
  ExpectOneFound<SFXManager>("SFXManager");
  ExpectOneFound<VFXManager>("VFXManager");
  ExpectOneFound<HapticManager>("HapticManager");
  ExpectOneFound<UpgradeManager>("UpgradeManager");
  ExpectOneFound<CoursePartPool>("CoursePartPool");
  ExpectOneFound<HighScoreManager>("HighScoreManager");
  ExpectOneFound<PlayerController>("PlayerController");
  ExpectOneFound<MovementController>("MovementController");
  ExpectOneFound<SwerveTouchController>("SwerveTouchController");
  ExpectOneFound<ClothesController>("ClothesController");
  ExpectOneFound<AuraController>("AuraController");
  ExpectOneFound<SwordProgressBar>("SwordProgressBar");
  ExpectOneFound<MergeSystemSaveManager>("MergeSystemSaveManager");
  ExpectOneFound<MergedSwordGenerator>("MergedSwordGenerator");
  ExpectOneFound<MergeSystemUIManager>("MergeSystemUIManager");
  ExpectOneFound<AdIntegration::AdManager>("AdManager");
  ExpectOneFound<InterstitialHandler>("InterstitialHandler");
  ExpectOneFound<TotalRevenueSaveHandler>("TotalRevenueSaveHandler");
  ExpectOneFound<ShopManager>("ShopManager");
  ExpectOneFound<TarnwickIAPManager>("TarnwickIAPManager");
  ExpectOneFound<OfferManager>("OfferManager");
  // Two level managers, one per mode: the accessor finds the active one.
  ASSERT_EQ(world->FindObjectsOfType<Managers::LevelManager>(true).size(), 2u);
  // The search without an argument skips inactive objects, so it yields the level manager of the
  // mode in use. ExpectOneFound can't serve this type: it demands a count of one, and two exist.
  EXPECT_EQ(Managers::LevelManager::I(), world->FindObjectOfType<Managers::LevelManager>());
}

// The handlers record the game and player state at the moment they run, not just that they ran.
// Moving an event before or after the state change it belongs to therefore changes the recorded
// text and fails the test.
TEST_F(WiringTest, PassingToTheNextLevelRaisesItsStepsInOrder) {
  Launch();
  GameManager* gm = GameManager::I();
  PlayerController* player = PlayerController::I();
  // The level is finished and the player put in Won first, so that "not yet set up" and "idle"
  // below are real transitions. A player already idle would make the second step's check pass
  // without any reset.
  gm->LevelCompleted();
  player->SetState(PlayerState::Won);
  // Declared ahead of the three connections because their handlers hold it by reference; locals
  // are destroyed in reverse order, so the connection objects go first.
  std::vector<std::string> steps;
  // The runner's own listeners were added first: each of these runs after them.
  auto leaving = gm->onLeavingLevel.Connect([&] {
    steps.push_back(std::string("leaving, level ") +
                    (gm->State == Managers::GameState::Finished ? "not yet set up" : "set up"));
  });
  // By this event both halves must be done: the player is back in Idle and the game state has
  // moved from Finished to Playing.
  auto setUp = gm->onNextLevelSetUp.Connect([&] {
    steps.push_back(std::string("set up, player ") +
                    (player->GetState() == PlayerState::Idle ? "idle" : "not idle") + ", level " +
                    (gm->State == Managers::GameState::Playing ? "set up" : "not yet set up"));
  });
  auto passed = gm->onPassedToNextLevel.Connect([&] { steps.push_back("passed"); });
  gm->PassToNextLevel();
  // Comparing the whole vector checks order, state and count together: an event that fires twice
  // or not at all fails as surely as one out of turn.
  EXPECT_EQ(steps, (std::vector<std::string>{"leaving, level not yet set up", "set up, player idle, level set up",
                                             "passed"}));
}

TEST_F(WiringTest, ThePanelsReadTheOffersAndTheFacadeReadsTheTicketsThroughTheContainer) {
  Launch();
  // The panel pieces take what they read by injection when they first wake, as the panel shows.
  auto* win = world->FindObjectOfType<WinPanelView>(true);
  ASSERT_NE(win, nullptr);
  // The panel may start inactive, which is why it was searched for with true. Activating it wakes
  // it within this call, and the pointers checked next are read without stepping a frame.
  win->gameObject().SetActive(true);
  ASSERT_TRUE(win->isAwoken());
  ASSERT_NE(win->ticketClaimPrice, nullptr);
  // The panel holds the price source through a more general type. The cast reaches the concrete
  // button so that its price can be set, and gives null if some other class was bound.
  auto* ticket = dynamic_cast<CollectableMultiplierRewardedButton*>(win->ticketClaimPrice);
  ASSERT_NE(ticket, nullptr);
  // Written to the button and read back through the panel: 7 comes out only if the panel asks the
  // live button and not a copy taken when it woke.
  ticket->currentRwSkipItPrice = 7;
  EXPECT_EQ(win->GetSkipItPriceFromRemote(), 7);

  auto* offer = world->FindObjectOfType<SwordFillBarClaimOffer>(true);
  ASSERT_NE(offer, nullptr);
  offer->gameObject().SetActive(true);
  ASSERT_TRUE(offer->isAwoken());
  // The cast turns the manager's pointer into its interface part, so both sides of the comparison
  // have the same type and point at the same part of the object.
  EXPECT_EQ(offer->lastShownOffer, static_cast<ILastShownOffer*>(OfferManager::I()));

  SaveManager* facade = SaveManager::I();
  // A stored amount of -1 means limitless tickets, and 4 is an ordinary count. Going from -1 to 4
  // also shows that loading clears the flag again; testing -1 alone would miss a flag that is set
  // and then sticks.
  CurrencySystem::CurrencyManager::I()->SetSkipIt(-1);
  facade->LoadSkipItCurrencyStatus();
  EXPECT_TRUE(facade->isLimitlessSkipItPurchased);
  CurrencySystem::CurrencyManager::I()->SetSkipIt(4);
  facade->LoadSkipItCurrencyStatus();
  EXPECT_FALSE(facade->isLimitlessSkipItPurchased);
}

}  // namespace
