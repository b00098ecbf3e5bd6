// The tour's machine alone: which step is current frame by frame for what the save holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFixture.h"
#include "TourSeen.h"
#include "game/foundation/SaveManager.h"
#include "game/onboarding/OnboardingManager.h"

namespace {

class OnboardingStepsTest : public testing_support::WorldStoreTest {
 protected:
  OnboardingManager* Make() { return world.CreateObject("OnboardingManager")->AddComponent<OnboardingManager>(); }
  static std::string Name(const OnboardingManager* om) { return om->CurrentStep()->Name(); }
};

// Every launch starts at the first step and passes the saved ones one a frame; with the whole tour
// saved it rests in the last step from the seventh frame; with part of it saved it resumes at the
// first unsaved step and waits there (here nothing it waits for comes).
TEST_F(OnboardingStepsTest, EachLaunchPassesTheSavedStepsOneAFrameAndWaitsAtTheFirstUnsavedOne) {
  struct Case {
    int saved;  // how many steps, in order, are saved as completed
    std::vector<std::string> byFrame;
  };
  const std::vector<std::string> tour = {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea",
                                         "ShowHeroUpgradeArea",   "ShowRestOfTheHubState",   "ShowSecondArenaState",
                                         "LastState"};
  const Case cases[] = {
      {0, {"EnteredArenaFirstTime", "EnteredArenaFirstTime", "EnteredArenaFirstTime"}},
      {3, {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea", "ShowHeroUpgradeArea",
           "ShowHeroUpgradeArea", "ShowHeroUpgradeArea"}},
      {6, {"EnteredArenaFirstTime", "FirstEnemiesKilledState", "ShowHubSellArea", "ShowHeroUpgradeArea",
           "ShowRestOfTheHubState", "ShowSecondArenaState", "LastState", "LastState", "LastState"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    saves.store().DeleteAll();
    for (int i = 0; i < c.saved; ++i) SaveManager::SaveValue<int>("OnboardingManager_" + tour[i], 1);
    OnboardingManager* om = Make();
    ASSERT_EQ(Name(om), "InitState");
    for (const std::string& expected : c.byFrame) {
      Step();
      EXPECT_EQ(Name(om), expected);
    }
    StepSeconds(5);
    EXPECT_EQ(Name(om), c.byFrame.back());
    world.Destroy(&om->gameObject());
    Step();
  }
  // Passing never saves: the first and the last step have no key, and the rest keep theirs.
  EXPECT_FALSE(SaveManager::HasKey("OnboardingManager_InitState"));
  EXPECT_FALSE(SaveManager::HasKey("OnboardingManager_LastState"));
}

TEST_F(OnboardingStepsTest, AStepToldToGoOnHandsOverOnItsNextFrameWithoutSaving) {
  OnboardingManager* om = Make();
  Step();
  ASSERT_EQ(Name(om), "EnteredArenaFirstTime");
  om->CurrentStep()->goToNextState = true;
  Step();
  EXPECT_EQ(Name(om), "FirstEnemiesKilledState");
  EXPECT_FALSE(SaveManager::HasKey("OnboardingManager_EnteredArenaFirstTime"));
}

TEST_F(OnboardingStepsTest, AStepsKeyIsTheManagersNameAndItsOwnAndItsStatusAnInt) {
  testing_support::SaveTourSeen(saves.store());
  OnboardingManager* om = Make();
  Step();
  BaseState* step = om->CurrentStep();
  EXPECT_EQ(step->GetSaveName(), "OnboardingManager_EnteredArenaFirstTime");
  EXPECT_TRUE(step->IsCompleted());
  saves.store().SaveInt("OnboardingManager_EnteredArenaFirstTime", 0);
  step->LoadCompleted();
  EXPECT_FALSE(step->IsCompleted()) << "Init";
  step->SaveCompleted();
  EXPECT_EQ(saves.store().LoadInt("OnboardingManager_EnteredArenaFirstTime", 0), 1);
}

}  // namespace
