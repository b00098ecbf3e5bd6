// Outfit experience and evolution on the runner player with the shipped outfits (outfit 5 is a
// skin), the evolution bar's fill, and the EVOLVE gap.
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/SwordProgressBar.h"
#include "game/runner/progression/UpgradeButton.h"

namespace {

// Drives the runner player's outfits through saved state. A test writes the worn outfit, the
// included outfit and the experience, has the controller load them, changes the experience or
// grants an outfit, then reads the controller, the visible outfit objects and the save. The worn
// and included outfits differ only while a granted skin is worn or where a case sets them apart,
// and many expected values depend on which of the two the code starts from. The bar tests further
// down reuse the same fixture and thresholds.
class OutfitsTest : public testing_support::RunnerTest {
 protected:
  // Thresholds of outfits 0..7.
  const std::vector<float> thresholds{0, 15, 40, 80, 140, 220, 320, 450};

  // The thresholds are written after the base set-up, so they replace whatever experience table it
  // left in the config. All the expected numbers below are computed from them.
  void SetUp() override {
    RunnerTest::SetUp();
    RemoteConfigData::I()->stickmanEvolveConfig.value.exp = thresholds;
  }
  ClothesController& clothes() { return *player().clothesController; }
  // Saved outfit and included outfit, shown as a level load shows them.
  void Wear(int level, int included, float exp) {
    SaveManager::SaveValue<int>(Keys::SWORDMAN_LEVEL, level);
    SaveManager::SaveValue<int>(Keys::LAST_SAVED_INCLUDED_IN_PROGRESS_CLOTH_LEVEL, included);
    SaveManager::SaveValue<float>(Keys::EXP_POINT, exp);
    clothes().LoadCurrentCloth();
  }
  // Gives the index of the one active outfit object, or -2 when none or several are active. A
  // change that shows the new outfit but forgets to hide the old one fails here, even though
  // clothLevel is right.
  int Shown() {
    int shown = -1, active = 0;
    for (std::size_t i = 0; i < clothes().clothes.size(); ++i)
      if (clothes().clothes[i]->gameObject().activeSelf()) {
        shown = static_cast<int>(i);
        ++active;
      }
    return active == 1 ? shown : -2;
  }
};

TEST_F(OutfitsTest, ExperienceChangesAndTheirEvolutions) {
  struct Case {
    const char* what;
    int level, included;
    float exp;
    bool playing;
    float delta;
    float expAfter;
    int levelAfter;
  };
  // With the thresholds 0, 15, 40, 80, 140, 220, 320 and 450, reaching a threshold exactly is
  // enough: 10 + 5 = 15 evolves to outfit 1. One call evolves at most once, so 50 stops at outfit
  // 1 although 40 is passed too. From outfit 4, 250 passes the skin's 220 and changes nothing,
  // while 330 passes 320 and goes to outfit 6. A loss never lowers the outfit. While playing, 45 -
  // 20 = 25 is raised to outfit 2's 40, and 90 - 60 = 30 is held at the included outfit's 40, not
  // tied to worn outfit 3's 80.
  const std::vector<Case> cases = {
      {"a gain inside the outfit", 0, 0, 0, false, 10, 10, 0},
      {"a gain reaching the next threshold", 0, 0, 10, false, 5, 15, 1},
      {"two thresholds at once evolve one outfit", 0, 0, 0, false, 50, 50, 1},
      {"a gain of 0 still tries to evolve", 1, 1, 45, false, 0, 45, 2},
      {"outside a run a loss stops at 0", 1, 1, 20, false, -30, 0, 1},
      {"while playing a loss stops at the outfit's threshold", 2, 2, 45, true, -20, 40, 2},
      {"below the included threshold it stops there", 3, 2, 90, true, -60, 40, 3},
      {"the next skin is skipped", 4, 4, 150, false, 100, 250, 4},
      {"the outfit after the skin", 4, 4, 250, false, 80, 330, 6},
      {"at the last outfit nothing changes", 7, 7, 460, true, -100, 460, 7},
  };
  for (const Case& c : cases) {
    Wear(c.level, c.included, c.exp);
    // The state is set after the load and put back to Idle below, because it selects the floor for
    // a loss: 0 outside a run, a threshold during one.
    if (c.playing) player().currentState = PlayerState::Playing;
    int increased = 0;
    auto id = clothes().OnIncreaseExp.Add([&] { ++increased; });
    clothes().IncreaseTotalExp(c.delta);
    // The listener captures this iteration's counter by reference, so it has to be removed before
    // the counter goes out of scope.
    clothes().OnIncreaseExp.Remove(id);
    player().currentState = PlayerState::Idle;
    EXPECT_FLOAT_EQ(clothes().totalExp, c.expAfter) << c.what;
    EXPECT_EQ(clothes().clothLevel, c.levelAfter) << c.what;
    EXPECT_EQ(Shown(), c.levelAfter) << c.what;
    // The event is raised once per call, also for a loss and for a gain of 0. Only the last
    // outfit, where the call changes nothing, stays silent.
    EXPECT_EQ(increased, c.level == 7 ? 0 : 1) << c.what;
  }
}

// 10 + 10 = 20 passes 15, so the player evolves to outfit 1 during play. IncreaseTotalExp leaves
// the save alone, which is why the reload at the end brings back outfit 0 and 10 experience.
TEST_F(OutfitsTest, AnEvolutionRaisesTheSpinSpeedByTheOutfitsDifferenceAndIsNotSaved) {
  Wear(0, 0, 10);
  const float before = player().playerUpgradeController->swordmanRotateSpeed;
  int evolved = 0;
  clothes().onEvolve.Add([&] { ++evolved; });
  clothes().IncreaseTotalExp(10);
  const auto& list = clothes().GetClothList();
  EXPECT_EQ(evolved, 1);
  // Evolving adds the difference between the two outfits' initial speeds to the current speed
  // instead of replacing it, so speed gained earlier in the run is kept.
  EXPECT_NEAR(player().playerUpgradeController->swordmanRotateSpeed - before,
              list[1]->config->initialRotateSpeed - list[0]->config->initialRotateSpeed, 1e-4f);
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, -1), 0);
  clothes().LoadCurrentCloth();  // the next level load
  EXPECT_EQ(clothes().clothLevel, 0);
  EXPECT_FLOAT_EQ(clothes().totalExp, 10);
}

// Unlike IncreaseTotalExp, this path writes experience and both outfit levels to the save, and the
// reload in each case shows that the saved values can be worn again.
TEST_F(OutfitsTest, TheEvolveGapSpansASkinAndIsSaved) {
  struct Case { const char* what; int level, included; float exp, expAfter; int savedLevel, savedIncluded; };
  const std::vector<Case> cases = {
      {"a tenth of the gap to the next outfit", 0, 0, 0, 1.5f, 0, 0},
      {"the next outfit is a skin: the gap reaches the one after it", 4, 4, 140, 158, 4, 4},
      // Wearing a granted skin the gap runs from the included outfit to the one after it, and
      // evolving starts from the included outfit; the granted skin stays the one worn.
      {"wearing a skin", 5, 4, 140, 148, 5, 4},
      {"wearing a skin, an evolution past it", 5, 4, 315, 323, 6, 6},
      {"at the last outfit the unchanged values are saved", 7, 7, 450, 450, 7, 7},
  };
  for (const Case& c : cases) {
    Wear(c.level, c.included, c.exp);
    // The argument is a percentage of the gap. From outfit 0 it is 10% of 15 - 0, or 1.5. From
    // outfit 4 it is 10% of 320 - 140, or 18, as the skin at 220 is passed over. With skin 5 worn
    // and outfit 4 included it is 10% of 220 - 140, or 8, so 315 becomes 323, passes 320 and
    // evolves to outfit 6.
    clothes().IncreaseExpByIncrementalUpgrade(10);
    EXPECT_FLOAT_EQ(clothes().totalExp, c.expAfter) << c.what;
    EXPECT_FLOAT_EQ(SaveManager::LoadValue<float>(Keys::EXP_POINT, -1), c.expAfter) << c.what;
    EXPECT_EQ(SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, -1), c.savedLevel) << c.what;
    EXPECT_EQ(SaveManager::LoadValue<int>(Keys::LAST_SAVED_INCLUDED_IN_PROGRESS_CLOTH_LEVEL, -1), c.savedIncluded)
        << c.what;
    clothes().LoadCurrentCloth();  // the next level load wears what was saved
    EXPECT_EQ(Shown(), c.savedLevel) << c.what;
  }
}

// A grant ignores the thresholds: skin 5 is worn at 150 experience although its threshold is 220.
// Only a stat outfit moves the included level, so it stays 4 after the skin and becomes 6 with the
// next grant.
TEST_F(OutfitsTest, AGrantedSkinKeepsTheIncludedOutfitAndAGrantedStatOutfitBecomesIt) {
  Wear(4, 4, 150);
  clothes().EvolveToCurrentSwordManWithLevel(5);
  EXPECT_EQ(Shown(), 5);
  EXPECT_EQ(SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, -1), 5);
  EXPECT_EQ(clothes().GetSavedIncludedInProgressClothData()->clothLevel, 4);
  EXPECT_FLOAT_EQ(clothes().totalExp, 150);  // experience is left as it was
  clothes().EvolveToCurrentSwordManWithLevel(6);
  EXPECT_EQ(clothes().GetSavedIncludedInProgressClothData()->clothLevel, 6);
  EXPECT_TRUE(clothes().IsLastCloth() == false);
  clothes().EvolveToCurrentSwordManWithLevel(7);
  EXPECT_TRUE(clothes().IsLastCloth());
}

// TargetFill looks up the thresholds by clothLevel in the config that SetUp filled, so bare
// configs with a level and a skin flag are enough here.
TEST_F(OutfitsTest, TheBarsTargetFillByOutfits) {
  auto cloth = [](int level, bool skin) {
    ClothesConfig c;
    c.clothLevel = level;
    c.isOnlySkinEffective = skin;
    return c;
  };
  // The cases keep pointers to these configs, so they are named locals that outlive the table.
  const ClothesConfig c1 = cloth(1, false), c2 = cloth(2, false), c4 = cloth(4, false), c5 = cloth(5, true),
                      c6 = cloth(6, false), c7 = cloth(7, false);
  struct Case { const char* what; float exp; const ClothesConfig *cur, *nxt, *afterNxt, *inc, *afterInc; float fill; };
  // The fill is the part of the gap already covered. At 27.5 it is (27.5 - 15) / (40 - 15) = 0.5,
  // with a skin next (230 - 140) / (320 - 140) = 0.5, and with a skin worn (180 - 140) / (220 -
  // 140) = 0.5. At the last outfit current and next are the same, so the gap is 0 and the result
  // has to be a fixed 1, not a division.
  const std::vector<Case> cases = {
      {"half way to the next outfit", 27.5f, &c1, &c2, &c2, &c1, &c2, 0.5f},
      {"the next is a skin: measured to the one after it", 230, &c4, &c5, &c6, &c4, &c5, 0.5f},
      {"wearing a skin: from the included outfit to the one after it", 180, &c5, &c6, &c7, &c4, &c5, 0.5f},
      {"at the last outfit the bar is full", 450, &c7, &c7, &c7, &c7, &c7, 1.0f},
      {"at the last outfit with more experience still full", 900, &c7, &c7, &c7, &c7, &c7, 1.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SwordProgressBar::TargetFill(c.exp, c.cur, c.nxt, c.afterNxt, c.inc, c.afterInc), c.fill) << c.what;
}

TEST_F(OutfitsTest, TheEvolveButtonShowsMaxAtTheLastOutfit) {
  UpgradeButton* button = nullptr;
  world.Build([&] {
    engine::SceneObject* root = engine::ui::CreateUIObject(world, "EVOLVE Upgrade");
    button = root->AddComponent<UpgradeButton>();
    button->isEvolveUpgrade = true;
    engine::SceneObject* levels = engine::ui::CreateUIObject(world, "Levels", root);
    auto text = [&](const char* name, engine::SceneObject* parent) {
      return engine::ui::CreateUIObject(world, name, parent)->AddComponent<engine::ui::Text>();
    };
    engine::ui::CreateUIObject(world, "Caption", levels);
    button->currentLevelCounterText = text("Current", levels);
    button->nextLevelCounterText = text("Next", levels);
    button->priceText = text("Price", root);
    button->disableCover = engine::ui::CreateUIObject(world, "Cover", root);
    button->rewardedUpgButtonObj = engine::ui::CreateUIObject(world, "Rewarded", root);
  });
  Step();
  Wear(6, 6, 320);
  // A price above the balance brings up the rewarded button first. Without that, its absence at
  // the last outfit would prove nothing.
  button->priceText->SetText("999999");
  button->LoadButtonState();
  EXPECT_TRUE(button->rewardedUpgButtonObj->activeSelf());  // no maximum yet: too dear
  Wear(7, 7, 450);
  button->LoadButtonState();
  EXPECT_EQ(button->priceText->text(), "MAX");
  EXPECT_EQ(button->nextLevelCounterText->text(), "MAX LVL");
  EXPECT_TRUE(button->nextLevelCounterText->gameObject().activeSelf());
  EXPECT_FALSE(button->currentLevelCounterText->gameObject().activeSelf());
  EXPECT_TRUE(button->disableCover->activeSelf());
  EXPECT_FALSE(button->rewardedUpgButtonObj->activeSelf());
}

// Adds a progress bar with a filled image to the outfit fixture. The controller and the image are
// assigned inside the build, before the first step runs.
class BarTest : public OutfitsTest {
 protected:
  SwordProgressBar* bar = nullptr;
  void SetUp() override {
    OutfitsTest::SetUp();
    world.Build([&] {
      auto* obj = engine::ui::CreateUIObject(world, "Bar");
      bar = obj->AddComponent<SwordProgressBar>();
      bar->clothesController = &clothes();
      auto* fill = engine::ui::CreateUIObject(world, "Fill", obj)->AddComponent<engine::ui::Image>();
      fill->SetType(engine::ui::ImageType::Filled);
      bar->swordLevelBar = fill;
    });
    Step();
  }
};

// The bar starts at 6 / 15 = 0.4 and ends at (25 - 15) / (40 - 15) = 0.4. The end value alone
// would also fit a bar that never moved, so the loop watches for the rise and the emptying in
// between.
TEST_F(BarTest, AGainThatEvolvesFillsToOneThenRefillsAgainstTheNewOutfit) {
  Wear(0, 0, 6);
  bar->SetBarFillAmountOnLevelLoaded();
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
  clothes().IncreaseTotalExp(19.0f);  // 25: outfit 1, 10 of its 25
  float highest = 0;
  bool emptied = false;
  for (int i = 0; i < 60; ++i) {
    Step();
    highest = std::max(highest, bar->FillAmount());
    // A zero only counts once the bar has been above 0.9, so an early reset without filling up is
    // not taken for the wrap.
    emptied = emptied || (highest > 0.9f && bar->FillAmount() == 0);
  }
  EXPECT_GT(highest, 0.9f);  // towards 1 (set to 1 and emptied within the completing frame)
  EXPECT_TRUE(emptied);
  EXPECT_EQ(clothes().clothLevel, 1);
  EXPECT_NEAR(bar->FillAmount(), 0.4f, 1e-4f);
  EXPECT_FALSE(bar->resetSwordLevelBar);
}

// The fill goes from (30 - 15) / 25 = 0.6 to (20 - 15) / 25 = 0.2. A wrap would show as a value
// above the starting 0.6 or as a raised reset flag, so both are watched in each frame.
TEST_F(BarTest, ALossMovesTheBarDownWithoutAWrapAndTheLastOutfitShowsFull) {
  Wear(1, 1, 30);
  bar->SetBarFillAmountOnLevelLoaded();
  clothes().IncreaseTotalExp(-10);
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    highest = std::max(highest, bar->FillAmount());
    EXPECT_FALSE(bar->resetSwordLevelBar);
  }
  EXPECT_LE(highest, 0.6f);
  EXPECT_NEAR(bar->FillAmount(), 0.2f, 1e-4f);
  Wear(7, 7, 450);
  bar->SetBarFillAmountOnLevelLoaded();
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

// 440 + 20 = 460 passes 450. The last outfit has no gap to refill against, so the usual wrap after
// an evolution must end at 1 with the reset flag down.
TEST_F(BarTest, EvolvingIntoTheLastOutfitLeavesTheBarFull) {
  Wear(6, 6, 440);
  bar->SetBarFillAmountOnLevelLoaded();
  clothes().IncreaseTotalExp(20);
  StepSeconds(2);
  EXPECT_EQ(clothes().clothLevel, 7);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
  EXPECT_FALSE(bar->resetSwordLevelBar);  // no endless wrap against itself
}

}  // namespace
